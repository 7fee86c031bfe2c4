// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Search engines read from the files browsers write: Chromium's "Web Data"
// (a fixture written by headless Chromium) and Firefox's search.json.mozlz4
// (written by Firefox ESR; tests/servicefiles/fixtures/makeBrowserFixtures.sh
// regenerates both), and from hostile copies of them. The files read stay
// as they were, byte for byte and in their modification time.
#include "servicefiles/browserEngines.h"
#include "tests/support/testFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <lz4.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

const QString Fixtures = QStringLiteral(FIXTURES_DIR);

QString webData()
{
    return Fixtures + QStringLiteral("/chromium-web-data.sqlite");
}

QString firefoxSearch()
{
    return Fixtures + QStringLiteral("/firefox-search.json.mozlz4");
}

const FoundEngine *findEngine(const EngineList &list, const QString &name)
{
    for (const FoundEngine &e : list.engines)
        if (e.name == name)
            return &e;
    return nullptr;
}

// The fixture's database with `sql` run on a copy of it.
QByteArray changedWebData(const QString &folder, const char *sql)
{
    const QString path = folder + QStringLiteral("/changed.sqlite");
    QFile::remove(path);
    QFile::copy(webData(), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        qFatal("cannot open the copy");
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK)
        qFatal("%s", message);
    sqlite3_close(db);
    return readBytes(path);
}

QByteArray mozLz4(const QByteArray &json)
{
    QByteArray out("mozLz40\0", 8);
    const quint32 size = quint32(json.size());
    for (int i = 0; i < 4; ++i)
        out += char((size >> (8 * i)) & 0xFF);
    QByteArray block(LZ4_compressBound(int(json.size())), Qt::Uninitialized);
    block.truncate(
        LZ4_compress_default(json.constData(), block.data(), int(json.size()), int(block.size())));
    return out + block;
}

} // namespace

class TestBrowserEngines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chromiumEngines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address"); // empty: not importable
        QTest::addColumn<QString>("home");
        QTest::newRow("DuckDuckGo as stored") << "DuckDuckGo"
                                              << "https://duckduckgo.com/?q={searchTerms}"
                                              << "https://duckduckgo.com/";
        QTest::newRow("Google: {google:baseURL} is Google's base, other {google:} empty")
            << "Google"
            << "https://www.google.com/search?q={searchTerms}&ie=UTF-8"
            << "https://www.google.com/";
        QTest::newRow("Yahoo!: {google:pathWildcard} empty, {inputEncoding} UTF-8")
            << "Yahoo!"
            << "https://search.yahoo.com/search?ei=UTF-8&fr=crmas_sfp&p={searchTerms}"
            << "https://search.yahoo.com/";
        QTest::newRow("Gemini, a starter-pack engine on the web")
            << "Gemini"
            << "https://gemini.google.com/app?q={searchTerms}"
            << "https://gemini.google.com/";
    }
    void chromiumEngines()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, home);
        const EngineList list = ReadBrowserEngineFile(webData());
        QVERIFY2(list.error.isEmpty(), qPrintable(list.error));
        const FoundEngine *engine = findEngine(list, name);
        QVERIFY(engine);
        QVERIFY2(engine->service, qPrintable(engine->note));
        QCOMPARE(engine->service->searchAddress, address);
        QCOMPARE(engine->service->homePage, home);
        QCOMPARE(engine->service->encoding, QStringLiteral("UTF-8"));
        QCOMPARE(engine->service->name, name);
    }

    // A keyword of letters and digits is the service's shortcut; the
    // browser's own ("@gemini") and a site's name ("duckduckgo.com") are not.
    void chromiumKeywordsAsShortcuts_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("shortcuts");
        QTest::newRow("a domain as stored")
            << QByteArray("SELECT 1") << "DuckDuckGo" << QStringList();
        QTest::newRow("an @ keyword") << QByteArray("SELECT 1") << "Gemini" << QStringList();
        QTest::newRow("letters and digits")
            << QByteArray("UPDATE keywords SET keyword='dd2' WHERE short_name='DuckDuckGo'")
            << "DuckDuckGo" << QStringList{u"dd2"_s};
        QTest::newRow("with a blank around")
            << QByteArray("UPDATE keywords SET keyword=' g ' WHERE short_name='Google'") << "Google"
            << QStringList{u"g"_s};
        QTest::newRow("a comma is no list")
            << QByteArray("UPDATE keywords SET keyword='a,b' WHERE short_name='Google'") << "Google"
            << QStringList();
    }
    void chromiumKeywordsAsShortcuts()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QString, name);
        QFETCH(QStringList, shortcuts);
        QTemporaryDir dir;
        const EngineList list = ReadChromiumWebData(changedWebData(dir.path(), sql.constData()));
        const FoundEngine *engine = findEngine(list, name);
        QVERIFY(engine);
        QVERIFY2(engine->service, qPrintable(engine->note));
        QCOMPARE(engine->service->shortcuts, shortcuts);
    }

    void firefoxAliasesAsShortcuts_data()
    {
        QTest::addColumn<QByteArray>("engine");
        QTest::addColumn<QStringList>("shortcuts");
        const QByteArray urls =
            ", \"_urls\": [{\"template\": \"https://a.example/?q={searchTerms}\"}]";
        QTest::newRow("in _metaData")
            << "\"_metaData\": {\"alias\": \"aa\"}" + urls << QStringList{u"aa"_s};
        QTest::newRow("on the engine") << "\"alias\": \"ab\"" + urls << QStringList{u"ab"_s};
        QTest::newRow("one Firefox defines, with @")
            << "\"_definedAliases\": [\"@a\"]" + urls << QStringList();
        QTest::newRow("none") << urls.mid(2) << QStringList();
    }
    void firefoxAliasesAsShortcuts()
    {
        QFETCH(QByteArray, engine);
        QFETCH(QStringList, shortcuts);
        const EngineList list =
            ReadFirefoxSearchJson("{\"engines\": [{\"_name\": \"A\", " + engine + "}]}");
        QCOMPARE(list.engines.size(), 1);
        QVERIFY2(list.engines[0].service, qPrintable(list.engines[0].note));
        QCOMPARE(list.engines[0].service->shortcuts, shortcuts);
    }

    void browserPagesAreNoEngines()
    {
        // Chromium's @bookmarks, @history, @tabs and @page search the browser.
        const EngineList list = ReadBrowserEngineFile(webData());
        for (const char *page : {"Bookmarks", "History", "Tabs", "Page"})
            QVERIFY2(!findEngine(list, QLatin1String(page)), page);
        QCOMPARE(list.engines.size(), 12);
        for (const FoundEngine &e : list.engines)
            QVERIFY2(e.service, qPrintable(e.name + u' ' + e.note));
    }

    void chromiumRows_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("note");
        QTest::newRow("first known of the input encodings, read as ICU reads it")
            << QByteArray("UPDATE keywords SET url='https://r.example/?q={searchTerms}', "
                          "input_encodings='klingon;cp 1251;UTF-8'")
            << "https://r.example/?q={searchTerms}"
            << "windows-1251"
            << "";
        QTest::newRow("no input encodings: UTF-8")
            << QByteArray("UPDATE keywords SET url='https://r.example/{searchTerms}', "
                          "input_encodings=''")
            << "https://r.example/{searchTerms}"
            << "UTF-8"
            << "";
        QTest::newRow("OpenSearch parameters: count 10, startIndex 1, optional empty")
            << QByteArray("UPDATE keywords SET url='https://o.example/?q={searchTerms}&n={count}"
                          "&i={startIndex}&x={extra?}&e={outputEncoding}'")
            << "https://o.example/?q={searchTerms}&n=10&i=1&x=&e=UTF-8"
            << "UTF-8"
            << "";
        QTest::newRow("an unknown parameter goes as the browser sends it")
            << QByteArray("UPDATE keywords SET url='https://o.example/?q={searchTerms}&y={who}'")
            << "https://o.example/?q={searchTerms}&y=%7Bwho%7D"
            << "UTF-8"
            << "";
        QTest::newRow("POST parameters: not importable")
            << QByteArray("UPDATE keywords SET search_url_post_params='q={searchTerms}'") << ""
            << ""
            << "POST";
        QTest::newRow("no place for the keyword")
            << QByteArray("UPDATE keywords SET url='https://o.example/'") << ""
            << ""
            << "no place for the keyword";
        QTest::newRow("a placeholder in the host")
            << QByteArray("UPDATE keywords SET url='https://{searchTerms}.example/'") << ""
            << ""
            << "not a valid web address";
        QTest::newRow("not http") << QByteArray(
                                         "UPDATE keywords SET url='ftp://o.example/{searchTerms}'")
                                  << ""
                                  << ""
                                  << "http";
    }
    void chromiumRows()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QString, address);
        QFETCH(QString, encoding);
        QFETCH(QString, note);
        QTemporaryDir dir;
        const EngineList list = ReadChromiumWebData(changedWebData(dir.path(), sql.constData()));
        QVERIFY2(list.error.isEmpty(), qPrintable(list.error));
        const FoundEngine *engine = findEngine(list, QStringLiteral("DuckDuckGo"));
        QVERIFY(engine);
        if (address.isEmpty()) {
            QVERIFY(!engine->service);
            QVERIFY2(engine->note.contains(note), qPrintable(engine->note));
            return;
        }
        QVERIFY2(engine->service, qPrintable(engine->note));
        QCOMPARE(engine->service->searchAddress, address);
        QCOMPARE(engine->service->encoding, encoding);
    }

    void badDatabases_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QByteArray good = readBytes(webData());
        QTest::newRow("empty") << QByteArray() << "not an SQLite database";
        QTest::newRow("text") << QByteArray("hello") << "not an SQLite database";
        QTest::newRow("truncated to half") << good.left(good.size() / 2) << "cannot be read";
        QByteArray scrambled = good;
        for (qsizetype i = 4096; i < scrambled.size(); i += 7)
            scrambled[i] = char(scrambled[i] ^ 0x5A);
        QTest::newRow("pages scrambled") << scrambled << "cannot be read";
        QTemporaryDir dir;
        QTest::newRow("no keywords table")
            << changedWebData(dir.path(), "DROP TABLE keywords") << "no keywords table";
        QTest::newRow("keywords a view that never ends")
            << changedWebData(dir.path(),
                              "DROP TABLE keywords; CREATE VIEW keywords AS WITH RECURSIVE "
                              "n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n) SELECT 'a' AS "
                              "short_name, 'a' AS keyword, 'https://a.example/?q={searchTerms}' "
                              "AS url, '' AS input_encodings, '' AS search_url_post_params, i "
                              "AS id FROM n")
            << "not a browser's Web Data";
    }
    void badDatabases()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const EngineList list = ReadChromiumWebData(bytes);
        QVERIFY(list.engines.isEmpty());
        QVERIFY2(list.error.contains(error), qPrintable(list.error));
    }

    void writeAheadLogDatabase()
    {
        QTemporaryDir dir;
        const QByteArray wal = changedWebData(dir.path(), "PRAGMA journal_mode=WAL");
        QCOMPARE(int(wal[18]), 2);
        const EngineList list = ReadChromiumWebData(wal);
        QVERIFY2(list.error.isEmpty(), qPrintable(list.error));
        QVERIFY(findEngine(list, QStringLiteral("DuckDuckGo")));
    }

    // A running browser keeps its latest changes in "Web Data-wal" beside
    // the file (Chromium holds its database in exclusive mode): they are
    // listed with the rest; a log that cannot be read is said, and the file
    // is read without it.
    void writeAheadLog_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<bool>("added"); // the engine added while it ran is listed
        QTest::addColumn<QString>("notice");
        QTest::newRow("an engine added while the browser runs") << "running" << true << "";
        QTest::newRow("a log that is a named pipe")
            << "fifo" << false
            << "The browser still keeps changes to its engines in Web Data-wal, which are not "
               "listed: The file is a named pipe (FIFO), not a regular file. Close the browser, "
               "then list its engines again to import them all.";
        QTest::newRow("a log larger than the cap")
            << "huge" << false
            << "The browser still keeps changes to its engines in Web Data-wal, which are not "
               "listed: The file is larger than 128 MiB. Close the browser, then list its "
               "engines again to import them all.";
    }
    void writeAheadLog()
    {
        QFETCH(QString, log);
        QFETCH(bool, added);
        QFETCH(QString, notice);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Web Data"_s);
        QVERIFY(QFile::copy(webData(), path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db,
                              "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; "
                              "PRAGMA wal_autocheckpoint=0",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        const QString logPath = path + u"-wal"_s;
        if (log == u"running"_s) {
            QCOMPARE(sqlite3_exec(db,
                                  "INSERT INTO keywords (short_name, keyword, favicon_url, url) "
                                  "VALUES ('Only In Log', 'oil', '', "
                                  "'https://log.example/?q={searchTerms}')",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
        } else {
            // The browser ended (its log gone); another file stands in the
            // log's place.
            sqlite3_close(db);
            db = nullptr;
            QVERIFY(!QFileInfo::exists(logPath));
            if (log == u"fifo"_s) {
                QCOMPARE(mkfifo(QFile::encodeName(logPath).constData(), 0600), 0);
            } else {
                QFile huge(logPath);
                QVERIFY(huge.open(QIODevice::WriteOnly));
                QVERIFY(huge.resize(MaxWebDataSize + 1)); // sparse
            }
        }
        QVERIFY(QFileInfo(logPath).size() > 32 || log == u"fifo"_s);
        const QByteArray before = readBytes(path);
        const EngineList list = ReadBrowserEngineFile(path);
        QCOMPARE(readBytes(path), before);
        if (db)
            sqlite3_close(db);
        QVERIFY2(list.error.isEmpty(), qPrintable(list.error));
        QVERIFY(findEngine(list, u"DuckDuckGo"_s));
        QCOMPARE(bool(findEngine(list, u"Only In Log"_s)), added);
        QCOMPARE(list.notice, notice);
    }

    void firefoxEngines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("note");
        QTest::newRow("built in: no address stored") << "Google"
                                                     << ""
                                                     << ""
                                                     << "Built into Firefox, no address stored.";
        QTest::newRow("added with the keyword in the path")
            << "Path Packages"
            << "https://packages.example/search/{searchTerms}/all"
            << "UTF-8"
            << "";
        QTest::newRow("added form in windows-1251, its fields as the query")
            << "Cyrillic Board"
            << "https://forum.example/search.php?q={searchTerms}&where=all+topics"
            << "windows-1251"
            << "";
        QTest::newRow("added with the keyword in the fragment")
            << "Fragment Docs"
            << "https://docs.example/find#q={searchTerms}"
            << "UTF-8"
            << "";
        QTest::newRow("added form that posts") << "Posting Form"
                                               << ""
                                               << ""
                                               << "POST";
    }
    void firefoxEngines()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, encoding);
        QFETCH(QString, note);
        const EngineList list = ReadBrowserEngineFile(firefoxSearch());
        QVERIFY2(list.error.isEmpty(), qPrintable(list.error));
        const FoundEngine *engine = findEngine(list, name);
        QVERIFY(engine);
        if (address.isEmpty()) {
            QVERIFY(!engine->service);
            QVERIFY2(engine->note.contains(note), qPrintable(engine->note));
            return;
        }
        QVERIFY2(engine->service, qPrintable(engine->note));
        QCOMPARE(engine->service->searchAddress, address);
        QCOMPARE(engine->service->encoding, encoding);
        // The keyword the user gave it, where there is one, is its shortcut.
        const QHash<QString, QStringList> aliases{{u"Path Packages"_s, {u"pp"_s}},
                                                  {u"Cyrillic Board"_s, {u"cb"_s}}};
        QCOMPARE(engine->service->shortcuts, aliases.value(name));
    }

    void badMozLz4_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QByteArray good = readBytes(firefoxSearch());
        QTest::newRow("empty") << QByteArray() << "The file is empty.";
        QTest::newRow("header only") << good.left(8) << "not a mozLz4 file";
        QTest::newRow("truncated block") << good.left(good.size() - 40) << "damaged";
        QByteArray bigger = good;
        bigger[8] = char(bigger[8] + 1);
        QTest::newRow("size says one byte more") << bigger << "damaged";
        QByteArray huge = good;
        huge[11] = char(0x7F);
        QTest::newRow("size says 2 GiB") << huge << "more than";
        QTest::newRow("JSON not an object") << mozLz4("[1,2]") << "no engines";
        QTest::newRow("JSON broken") << mozLz4("{\"engines\": [") << "not valid JSON";
        QTest::newRow("engines not a list") << mozLz4("{\"engines\": {}}") << "no engines";
    }
    void badMozLz4()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("search.json.mozlz4"));
        writeBytes(path, bytes);
        const EngineList list = ReadBrowserEngineFile(path);
        QVERIFY(list.engines.isEmpty());
        QVERIFY2(list.error.contains(error), qPrintable(list.error));
    }

    void unexpectedJsonShapesGiveNotes()
    {
        const EngineList list = ReadFirefoxSearchJson(
            "{\"engines\": [1, \"x\", {\"_name\": \"No urls\"}, "
            "{\"_name\": \"Urls not a list\", \"_urls\": {}}, "
            "{\"_name\": \"Bad url\", \"_urls\": [7, {\"template\": 5}]}, "
            "{\"_name\": \"Unknown set\", \"queryCharset\": \"klingon\", \"_urls\": "
            "[{\"template\": \"https://a.example/?q={searchTerms}\"}]}, "
            "{\"_name\": \"Hidden\", \"_metaData\": {\"hidden\": true}, \"_urls\": "
            "[{\"template\": \"https://h.example/?q={searchTerms}\"}]}]}");
        QVERIFY(list.error.isEmpty());
        QCOMPARE(list.engines.size(), 4);
        for (const FoundEngine &e : list.engines)
            QVERIFY2(!e.service && !e.note.isEmpty(), qPrintable(e.name));
        QCOMPARE(list.engines[3].note,
                 QStringLiteral("The character set \"klingon\" is not known."));
    }

    void sourceFilesStayAsTheyWere()
    {
        for (const QString &path : {webData(), firefoxSearch()}) {
            const QByteArray before = readBytes(path);
            const QDateTime modified = QFileInfo(path).lastModified();
            QVERIFY(!ReadBrowserEngineFile(path).engines.isEmpty());
            QCOMPARE(readBytes(path), before);
            QCOMPARE(QFileInfo(path).lastModified(), modified);
            QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
            QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
        }
    }

    void lockedDatabaseIsReadAll()
    {
        // A running browser holds its lock; the copy in memory needs none.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Web Data"));
        QFile::copy(webData(), path);
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        const EngineList list = ReadBrowserEngineFile(path);
        QVERIFY2(list.error.isEmpty(), qPrintable(list.error));
        QVERIFY(findEngine(list, QStringLiteral("Google")));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    void notRegularFilesAreRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a link loop") << "loop";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("missing") << "missing";
    }
    void notRegularFilesAreRefusedAtOnce()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Web Data"));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("loop"))
            QCOMPARE(symlink("Web Data", QFile::encodeName(path).constData()), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        // A reader that waited for a writer would never answer.
        const EngineList list = ReadBrowserEngineFile(path);
        QVERIFY(list.engines.isEmpty());
        QVERIFY(!list.error.isEmpty());
    }

    void hugeFilesAreRefusedUnread()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Web Data"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("SQLite format 3\0", 16));
        QVERIFY(file.resize(MaxWebDataSize + 1)); // sparse
        file.close();
        const EngineList list = ReadBrowserEngineFile(path);
        QVERIFY(list.engines.isEmpty());
        QVERIFY2(list.error.contains(QLatin1String("larger than")), qPrintable(list.error));
    }
};

QTEST_GUILESS_MAIN(TestBrowserEngines)
#include "test_browser_engines.moc"
