// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser files made to grow: a name, keyword or address longer than its cap
// is refused with the reason, and a Web Data whose engines are computed
// (generated columns) is refused before any value is made.
#include "catalogue/serviceCheck.h"
#include "servicefiles/browserEngines.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace
{

// A Web Data of one table made by `sql`, as bytes.
QByteArray webData(const QString &folder, const QByteArray &sql)
{
    const QString path = folder + u"/Web Data"_s;
    QFile::remove(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        qFatal("cannot make the database");
    char *message = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) != SQLITE_OK)
        qFatal("%s", message);
    sqlite3_close(db);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the database");
    return file.readAll();
}

const QByteArray Table = "CREATE TABLE keywords (id INTEGER PRIMARY KEY, short_name TEXT, "
                         "keyword TEXT, url TEXT, input_encodings TEXT, "
                         "search_url_post_params TEXT);";

} // namespace

class TestEngineCaps : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void computedColumnsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("column");
        const QByteArray huge =
            "printf('https://x.example/?q={searchTerms}&p=%.*c', 60000000, 'a')";
        QTest::newRow("url") << "url TEXT GENERATED ALWAYS AS (" + huge +
                                    ") VIRTUAL, short_name TEXT";
        QTest::newRow("short_name")
            << "url TEXT, short_name TEXT GENERATED ALWAYS AS (" + huge + ") STORED";
        QTest::newRow("input_encodings")
            << "url TEXT, short_name TEXT, input_encodings TEXT GENERATED ALWAYS AS (" + huge +
                   ") VIRTUAL";
    }
    void computedColumnsAreRefused()
    {
        QFETCH(QByteArray, column);
        QTemporaryDir dir;
        const QByteArray bytes = webData(
            dir.path(), "CREATE TABLE keywords (id INTEGER PRIMARY KEY, keyword TEXT, " + column +
                            "); INSERT INTO keywords (id, keyword) VALUES (1, 'x');");
        const EngineList list = ReadChromiumWebData(bytes);
        QVERIFY(list.engines.isEmpty());
        QCOMPARE(list.error, u"The database computes its search engines rather than storing "
                             u"them: it is not a browser's Web Data."_s);
    }

    void longValuesAreRefusedWithTheReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("note");
        const QString address = u"https://x.example/?q={searchTerms}"_s;
        const QString longName(300, u'n');
        QTest::newRow("name") << longName << u"k"_s << address << QString(256, u'n') + u'\u2026'
                              << u"The name is longer than 256 characters."_s;
        QTest::newRow("keyword") << u"Kw"_s << QString(257, u'k') << address << u"Kw"_s
                                 << u"The keyword is longer than 256 characters."_s;
        QTest::newRow("address") << u"Long"_s << u"l"_s << address + u"&p="_s + QString(9000, u'a')
                                 << u"Long"_s
                                 << u"The search address is longer than 8192 characters."_s;
        QTest::newRow("all at their caps: imported")
            << QString(256, u'n') << QString(256, u'k')
            << address + u"&p="_s + QString(8192 - address.size() - 3, u'a') << QString(256, u'n')
            << QString();
    }
    void longValuesAreRefusedWithTheReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, keyword);
        QFETCH(QString, url);
        QFETCH(QString, shown);
        QFETCH(QString, note);
        QTemporaryDir dir;
        const QByteArray insert = "INSERT INTO keywords (short_name, keyword, url) VALUES ('" +
                                  name.toUtf8() + "', '" + keyword.toUtf8() + "', '" +
                                  url.toUtf8() + "');";
        const EngineList list = ReadChromiumWebData(webData(dir.path(), Table + insert));
        QVERIFY2(list.error.isEmpty(), qPrintable(list.error));
        QCOMPARE(list.engines.size(), 1);
        QCOMPARE(list.engines[0].name, shown);
        QCOMPARE(list.engines[0].note, note);
        QCOMPARE(bool(list.engines[0].service), note.isEmpty());
    }

    // Firefox's settings are read whole (at most 16 MiB unpacked): a long
    // template is refused before its parameters are filled in.
    void firefoxLongTemplateIsRefused()
    {
        const QByteArray json =
            QByteArray("{\"engines\": [{\"_name\": \"Long\", \"_urls\": [{\"template\": "
                       "\"https://x.example/?q={searchTerms}&p=") +
            QByteArray(15'000'000, 'a') + "\"}]}]}";
        const EngineList list = ReadFirefoxSearchJson(json);
        QCOMPARE(list.engines.size(), 1);
        QVERIFY(!list.engines[0].service);
        QCOMPARE(list.engines[0].note, u"The search address is longer than 8192 characters."_s);
    }

    void enginesPastTheCapAreCounted()
    {
        QByteArray json = "{\"engines\": [";
        for (int i = 0; i < 10003; ++i)
            json += QByteArray(i ? ", " : "") + "{\"_name\": \"E" + QByteArray::number(i) +
                    "\", \"_urls\": [{\"template\": \"https://e.example/?q={searchTerms}\"}]}";
        json += "]}";
        const EngineList list = ReadFirefoxSearchJson(json);
        QCOMPARE(list.engines.size(), 10000);
        QCOMPARE(list.engines.last().name, u"E9999"_s);
        QCOMPARE(list.notice, u"3 more engines were left out: at most 10000 are read."_s);
    }

    void emptyBrowserFileSaysSo()
    {
        QTemporaryDir dir;
        QFile empty(dir.filePath(u"Web Data"_s));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        const EngineList list = ReadBrowserEngineFile(empty.fileName());
        QCOMPARE(list.error, u"The file is empty."_s);
    }

    void nameWithQuoteSaysSo()
    {
        OwnService service;
        service.name = u"The \"Best\" Search"_s;
        service.searchAddress = u"https://x.example/?q={searchTerms}"_s;
        QCOMPARE(CheckService(service).error, u"The name may not contain double quotes (\")."_s);
    }
};

QTEST_GUILESS_MAIN(TestEngineCaps)
#include "test_engine_caps.moc"
