// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the engines the user already has are found: a home folder laid out
// as the browsers and KDE lay theirs out, with the fixtures the real browsers
// wrote; and importing them from the command line's files.
#include "servicefiles/engineSources.h"
#include "servicefiles/serviceFiles.h"
#include "tests/support/testFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace
{

const QString Fixtures = QStringLiteral(FIXTURES_DIR);

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    writeBytes(path, bytes);
}

void copyFixture(const QString &name, const QString &to)
{
    QDir().mkpath(QFileInfo(to).path());
    QVERIFY(QFile::copy(Fixtures + u'/' + name, to));
}

QByteArray shortcut(const char *name, const char *query, const char *extra = "")
{
    return QByteArray("[Desktop Entry]\nName=") + name + "\nKeys=k\nQuery=" + query + "\n" + extra;
}

} // namespace

class TestEngineSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ClearOwnServices(); }

    // A reading the dialog gave up stops at the reader's next step and gives
    // nothing, whichever reader it is in; read to the end, the same source
    // gives its engines.
    void readingGivenUpGivesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("Chromium") << int(EngineSource::Kind::Chromium)
                                  << u"chromium-web-data.sqlite"_s;
        QTest::newRow("Firefox") << int(EngineSource::Kind::Firefox)
                                 << u"firefox-search.json.mozlz4"_s;
        QTest::newRow("web shortcuts") << int(EngineSource::Kind::WebShortcuts) << QString();
    }
    void readingGivenUpGivesNothing()
    {
        QFETCH(int, kind);
        QFETCH(QString, fixture);
        QTemporaryDir dir;
        EngineSource source;
        source.kind = EngineSource::Kind(kind);
        if (fixture.isEmpty()) {
            for (const char *name : {"a", "b", "c"})
                put(dir.filePath(QString::fromLatin1(name) + u".desktop"_s),
                    shortcut(name, "https://s.example/?q=\\\\{@}"));
            source.folders = {dir.path()};
        } else {
            source.path = dir.filePath(fixture);
            copyFixture(fixture, source.path);
        }
        const auto readOnThread = [&source](bool givenUp) {
            EngineList list;
            std::unique_ptr<QThread> thread(QThread::create([&] {
                if (givenUp)
                    QThread::currentThread()->requestInterruption();
                list = ReadEngineSource(source);
            }));
            thread->start();
            thread->wait();
            return list;
        };
        QVERIFY(readOnThread(false).engines.size() >= 3);
        QCOMPARE(readOnThread(true).engines.size(), 0);
    }

    void sourcesOfAHome()
    {
        QTemporaryDir home;
        const QString h = home.path();
        XdgDirectories xdg;
        xdg.configHome = h + QStringLiteral("/.config");
        xdg.dataHome = h + QStringLiteral("/.local/share");
        xdg.dataDirs = {h + QStringLiteral("/usr/share")};
        copyFixture(QStringLiteral("chromium-web-data.sqlite"),
                    xdg.configHome + QStringLiteral("/chromium/Default/Web Data"));
        copyFixture(QStringLiteral("chromium-web-data.sqlite"),
                    xdg.configHome + QStringLiteral("/chromium/Profile 2/Web Data"));
        put(xdg.configHome + QStringLiteral("/chromium/Local State"),
            R"({"profile": {"info_cache": {"Profile 2": {"name": "Work"}}}})");
        copyFixture(QStringLiteral("chromium-web-data.sqlite"),
                    xdg.configHome +
                        QStringLiteral("/BraveSoftware/Brave-Browser/Default/Web Data"));
        // A profile folder whose Web Data is a FIFO: found, refused when read.
        QDir().mkpath(xdg.configHome + QStringLiteral("/vivaldi/Default"));
        QCOMPARE(
            mkfifo(QFile::encodeName(xdg.configHome + QStringLiteral("/vivaldi/Default/Web Data"))
                       .constData(),
                   0600),
            0);
        // A profile folder that is a link to itself finds nothing.
        QDir().mkpath(xdg.configHome + QStringLiteral("/opera"));
        QFile::link(xdg.configHome + QStringLiteral("/opera/Default"),
                    xdg.configHome + QStringLiteral("/opera/Default"));
        copyFixture(QStringLiteral("firefox-search.json.mozlz4"),
                    h + QStringLiteral("/.mozilla/firefox/abcd.default-esr/search.json.mozlz4"));
        put(h + QStringLiteral("/.mozilla/firefox/profiles.ini"),
            "[Install4F96D1932A9F858E]\nDefault=abcd.default-esr\n\n"
            "[Profile0]\nName=default-esr\nIsRelative=1\nPath=abcd.default-esr\n\n"
            "[Profile1]\nName=gone\nIsRelative=1\nPath=missing\n");
        put(xdg.dataDirs[0] + QStringLiteral("/kf6/searchproviders/a.desktop"),
            shortcut("A", "https://a.example/?q=\\\\{@}"));
        const QList<EngineSource> sources = FindEngineSources(h, xdg);
        QStringList titles;
        for (const EngineSource &s : sources)
            titles << s.title;
        QCOMPARE(
            titles,
            (QStringList{QStringLiteral("Chromium, Default"), QStringLiteral("Chromium, Work"),
                         QStringLiteral("Brave, Default"), QStringLiteral("Vivaldi, Default"),
                         QStringLiteral("Firefox, default-esr"), QStringLiteral("Web shortcuts")}));
        QVERIFY(!ReadEngineSource(sources[1]).engines.isEmpty());
        const EngineList fifo = ReadEngineSource(sources[3]);
        QVERIFY(fifo.engines.isEmpty());
        QCOMPARE(fifo.error,
                 QStringLiteral("The file is a named pipe (FIFO), not a regular file."));
        QVERIFY(!ReadEngineSource(sources[4]).engines.isEmpty());
        QCOMPARE(ReadEngineSource(sources[5]).engines.size(), 1);
    }

    // Past their caps, profiles and web shortcuts are counted, and the count
    // is said.
    void capsAreSaid_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("said"); // "@FOLDER@": the web shortcuts' folder
        QTest::newRow("Chromium, 3 profiles past the cap")
            << "chromium" << 2003 << "Chromium: 3 profiles were left out; at most 2000 are listed.";
        QTest::newRow("Firefox, 2 profiles of profiles.ini past the cap")
            << "firefox" << 2002 << "Firefox: 2 profiles were left out; at most 2000 are listed.";
        QTest::newRow("Firefox at the cap: nothing to say") << "firefox" << 2000 << "";
        QTest::newRow("web shortcuts, 1 past the cap of one folder")
            << "shortcuts" << 2001
            << "1 more web shortcuts in @FOLDER@ were left out: at most 2000 of one folder are "
               "read.";
    }
    void capsAreSaid()
    {
        QFETCH(QString, kind);
        QFETCH(int, count);
        QFETCH(QString, said);
        QTemporaryDir home;
        const QString h = home.path();
        XdgDirectories xdg;
        xdg.configHome = h + QStringLiteral("/.config");
        xdg.dataHome = h + QStringLiteral("/.local/share");
        const QString folder = xdg.dataHome + QStringLiteral("/kf6/searchproviders");
        // The profile folders are links to one folder: thousands of folders
        // take seconds to remove on some file systems, links do not.
        const QString chromium = xdg.configHome + QStringLiteral("/chromium");
        QVERIFY(QDir().mkpath(chromium + QStringLiteral("/empty")));
        QByteArray ini;
        for (int i = 1; i <= count; ++i) {
            const QString n = QString::number(i);
            if (kind == u"chromium")
                QVERIFY(QFile::link(u"empty"_s, chromium + QStringLiteral("/Profile ") + n));
            else if (kind == u"firefox")
                ini += "[Profile" + n.toUtf8() + "]\nPath=p" + n.toUtf8() + "\n";
            else
                put(folder + u"/s"_s + n + u".desktop"_s,
                    shortcut("S", "https://s.example/?q=\\\\{@}"));
        }
        if (kind == u"firefox")
            put(h + QStringLiteral("/.mozilla/firefox/profiles.ini"), ini);
        QStringList notices;
        const QList<EngineSource> sources = FindEngineSources(h, xdg, &notices);
        if (kind == u"shortcuts") {
            QVERIFY(notices.isEmpty());
            QCOMPARE(sources.size(), 1);
            const EngineList list = ReadEngineSource(sources.first());
            QCOMPARE(list.engines.size(), 2000);
            notices << list.notice;
        }
        QCOMPARE(notices.join(u'\n'), said.replace(u"@FOLDER@"_s, folder));
    }

    void userShortcutsOverrideAndHideTheSystems()
    {
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("user"));
        const QString system = dir.filePath(QStringLiteral("system"));
        put(system + QStringLiteral("/ddg.desktop"),
            shortcut("DuckDuckGo", "https://duckduckgo.com/?q=\\\\{@}"));
        put(system + QStringLiteral("/gone.desktop"),
            shortcut("Gone", "https://gone.example/?q=\\\\{@}"));
        put(system + QStringLiteral("/ru.desktop"),
            shortcut("Ru", "https://ru.example/?q=\\\\{@}", "Charset=cp 1251\n"));
        put(system + QStringLiteral("/bad.desktop"),
            shortcut("Bad", "https://bad.example/?q=\\\\{@}", "Charset=klingon\n"));
        put(user + QStringLiteral("/ddg.desktop"),
            shortcut("DuckDuckGo", "https://html.duckduckgo.com/html/?q=\\\\{@}"));
        put(user + QStringLiteral("/gone.desktop"), "[Desktop Entry]\nHidden=true\n");
        const EngineList list = ReadWebShortcutFolders({user, system});
        QCOMPARE(list.engines.size(), 3);
        QCOMPARE(list.engines[0].name, QStringLiteral("Bad"));
        QCOMPARE(list.engines[0].note,
                 QStringLiteral("The character set \"klingon\" is not known."));
        QCOMPARE(list.engines[1].service->searchAddress,
                 QStringLiteral("https://html.duckduckgo.com/html/?q={searchTerms}"));
        QCOMPARE(list.engines[2].service->encoding, QStringLiteral("windows-1251"));
    }

    void importingBrowserFilesByContent()
    {
        QTemporaryDir dir;
        // Named as neither browser names it: the content tells.
        const QString chromium = dir.filePath(QStringLiteral("engines.bin"));
        const QString firefox = dir.filePath(QStringLiteral("other.bin"));
        QVERIFY(QFile::copy(Fixtures + QStringLiteral("/chromium-web-data.sqlite"), chromium));
        QVERIFY(QFile::copy(Fixtures + QStringLiteral("/firefox-search.json.mozlz4"), firefox));
        const ImportReport report = ImportServiceFiles({chromium, firefox}, 6);
        QStringList names;
        for (const OwnService &s : OwnServices(6))
            names << s.name;
        QVERIFY2(names.contains(QStringLiteral("Google")), qPrintable(names.join(u',')));
        QVERIFY(names.contains(QStringLiteral("Path Packages")));
        QVERIFY(names.contains(QStringLiteral("Cyrillic Board")));
        QVERIFY(!names.contains(QStringLiteral("Bookmarks")));
        QVERIFY(!names.contains(QStringLiteral("Posting Form")));
        // Firefox's own Google: the name is taken by Chromium's, which came first.
        QVERIFY(report.messages.contains(
            QDir::toNativeSeparators(firefox) +
            QStringLiteral(", Google: Built into Firefox, no address stored.")));
        QVERIFY(std::any_of(report.messages.begin(), report.messages.end(), [](const QString &m) {
            return m.contains(QLatin1String("Posting Form: The engine searches only by POST"));
        }));
    }
};

QTEST_GUILESS_MAIN(TestEngineSources)
#include "test_engine_sources.moc"
