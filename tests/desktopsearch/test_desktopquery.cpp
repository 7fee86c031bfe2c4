// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop's search offers for what a user types, and what
// activating it asks of the window.
#include "catalogue/ownServices.h"
#include "commandline/commandLine.h"
#include "desktopsearch/desktopQuery.h"
#include "desktopsearch/desktopSearchService.h"
#include "tests/support/ownServiceBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TestDesktopQuery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ClearOwnServices(); }

    void results_data();
    void results();
    void shortcutResults_data();
    void shortcutResults();
    void badTermsGiveNothing_data();
    void badTermsGiveNothing();
    void ownAndHiddenServicesCount();
    void idsRoundTrip_data();
    void idsRoundTrip();
    void foreignAndStaleIdsAreRefused_data();
    void foreignAndStaleIdsAreRefused();
    void requestsAreTheCommandLines_data();
    void requestsAreTheCommandLines();
    void providerSeesAReplacedSettingsFile_data();
    void providerSeesAReplacedSettingsFile();
};

void TestDesktopQuery::results_data()
{
    QTest::addColumn<QStringList>("terms");
    // Each result as "Name | description".
    QTest::addColumn<QStringList>("expected");

    const QStringList everyCategory = {
        u"Search Pages for \u201cstorm surge\u201d | 13 services: Yahoo!, Google, GO Infoseek and 10 more"_s,
        u"Search Images for \u201cstorm surge\u201d | 8 services: Yahoo! news photos, Google images, Fotosearch and 5 more"_s,
        u"Search News for \u201cstorm surge\u201d | 7 services: Yahoo! News, abc News, AltaVista News and 4 more"_s,
        u"Search Peoples for \u201cstorm surge\u201d | 6 services: Yahoo! People Search, AnyWho, Peoples and 3 more"_s,
        u"Search MP3 for \u201cstorm surge\u201d | 6 services: MP3 music, AltaVista audio, AllTheWeb MP3 and 3 more"_s,
        u"Search Software for \u201cstorm surge\u201d | 10 services: CNET Download, Tucows, 32bit and 7 more"_s,
    };
    QTest::newRow("a category's name first: that category, the rest the keyword")
        << QStringList{u"news"_s, u"storm"_s, u"surge"_s}
        << QStringList{
               u"Search News for \u201cstorm surge\u201d | 7 services: Yahoo! News, abc News, AltaVista News and 4 more"_s};
    QTest::newRow("category names in any letter case")
        << QStringList{u"mP3"_s, u"blue"_s}
        << QStringList{
               u"Search MP3 for \u201cblue\u201d | 6 services: MP3 music, AltaVista audio, AllTheWeb MP3 and 3 more"_s};
    QTest::newRow("plain terms: every category, the one in use first")
        << QStringList{u"storm"_s, u"surge"_s} << everyCategory;
    QTest::newRow("a category's name alone is the keyword")
        << QStringList{u"News"_s}
        << QStringList{
               u"Search Pages for \u201cNews\u201d | 13 services: Yahoo!, Google, GO Infoseek and 10 more"_s,
               u"Search Images for \u201cNews\u201d | 8 services: Yahoo! news photos, Google images, Fotosearch and 5 more"_s,
               u"Search News for \u201cNews\u201d | 7 services: Yahoo! News, abc News, AltaVista News and 4 more"_s,
               u"Search Peoples for \u201cNews\u201d | 6 services: Yahoo! People Search, AnyWho, Peoples and 3 more"_s,
               u"Search MP3 for \u201cNews\u201d | 6 services: MP3 music, AltaVista audio, AllTheWeb MP3 and 3 more"_s,
               u"Search Software for \u201cNews\u201d | 10 services: CNET Download, Tucows, 32bit and 7 more"_s};
    QTest::newRow("a category's number is a keyword")
        << QStringList{u"3"_s, u"little"_s, u"pigs"_s}
        << QStringList{everyCategory.first()}.replaceInStrings(u"storm surge"_s,
                                                               u"3 little pigs"_s) +
               everyCategory.mid(1).replaceInStrings(u"storm surge"_s, u"3 little pigs"_s);
    QTest::newRow("the beginning of a service's name: that service, in each category")
        << QStringList{u"bigf"_s, u"Ada"_s, u"Lovelace"_s}
        << QStringList{
               u"Search Bigfoot (Peoples) for \u201cAda Lovelace\u201d | One Peoples service: http://www.bigfoot.com/"_s};
    QTest::newRow("a service in several categories: one result each, in category order")
        << QStringList{u"ALTAVISTA"_s, u"storm"_s}
        << QStringList{
               u"Search AltaVista (Pages) for \u201cstorm\u201d | One Pages service: http://www.altavista.com/"_s,
               u"Search AltaVista images (Images) for \u201cstorm\u201d | One Images service: http://www.altavista.com/"_s,
               u"Search AltaVista News (News) for \u201cstorm\u201d | One News service: http://news.altavista.com/"_s,
               u"Search AltaVista audio (MP3) for \u201cstorm\u201d | One MP3 service: http://www.altavista.com/"_s};
    QTest::newRow("a prefix shared by several services of a category")
        << QStringList{u"download"_s, u"gimp"_s}
        << QStringList{
               u"Search Download Planet (Software) for \u201cgimp\u201d | One Software service: http://www.downloadplanet.com/"_s,
               u"Search Download Fast (Software) for \u201cgimp\u201d | One Software service: http://www.downloadfast.com/"_s,
               u"Search Download32 (Software) for \u201cgimp\u201d | One Software service: http://www.download32.com/"_s,
               u"Search Download Safari (Software) for \u201cgimp\u201d | One Software service: http://www.downloadsafari.com/"_s};
    QTest::newRow("two letters do not pick a service")
        << QStringList{u"go"_s, u"fish"_s}
        << QStringList(everyCategory).replaceInStrings(u"storm surge"_s, u"go fish"_s);
    QTest::newRow("a service's name alone is the keyword")
        << QStringList{u"Google"_s}
        << QStringList(everyCategory).replaceInStrings(u"storm surge"_s, u"Google"_s);
}

void TestDesktopQuery::results()
{
    QFETCH(QStringList, terms);
    QFETCH(QStringList, expected);
    QStringList shown;
    for (const DesktopResult &result : DesktopResults(terms)) {
        const DesktopResultText text = DescribeDesktopResult(result);
        shown << text.name + u" | "_s + text.description;
    }
    QCOMPARE(shown, expected);
    // The same through the index the desktop search service keeps.
    ServiceRowIndex index;
    QCOMPARE(DesktopResults(terms, 1, &index), DesktopResults(terms));
}

void TestDesktopQuery::shortcutResults_data()
{
    QTest::addColumn<QStringList>("terms");
    // Each result as "category:service:keyword"; "*" stands for the six
    // results of every category for the keyword after it.
    QTest::addColumn<QStringList>("expected");
    const auto every = [](const QString &keyword) {
        QStringList list;
        for (int c = 1; c <= CategoryCount; ++c)
            list << u"%1::%2"_s.arg(c).arg(keyword);
        return list;
    };
    QTest::newRow("a shortcut first: its service first, then the terms as typed")
        << QStringList{u"wp"_s, u"storm"_s, u"surge"_s}
        << QStringList{u"1:Wikipedia:storm surge"_s} + every(u"wp storm surge"_s);
    QTest::newRow("in any letter case")
        << QStringList{u"WP"_s, u"storm"_s}
        << QStringList{u"1:Wikipedia:storm"_s} + every(u"WP storm"_s);
    QTest::newRow("KDE's form") << QStringList{u"wp:storm"_s, u"surge"_s}
                                << QStringList{u"1:Wikipedia:storm surge"_s} +
                                       every(u"wp:storm surge"_s);
    QTest::newRow("KDE's form with a blank after the colon")
        << QStringList{u"wp:"_s, u"x"_s} << QStringList{u"1:Wikipedia:x"_s} + every(u"wp: x"_s);
    QTest::newRow("the bang form")
        << QStringList{u"!wp"_s, u"x"_s} << QStringList{u"1:Wikipedia:x"_s} + every(u"!wp x"_s);
    QTest::newRow("a service of another category")
        << QStringList{u"!ip"_s, u"x"_s} << QStringList{u"2:Image Pool:x"_s} + every(u"!ip x"_s);
    QTest::newRow("a shortcut that is a category's name: the category")
        << QStringList{u"news"_s, u"x"_s} << QStringList{u"3::x"_s};
    QTest::newRow("that shortcut in the bang form: the service")
        << QStringList{u"!news"_s, u"x"_s}
        << QStringList{u"2:Image Pool:x"_s} + every(u"!news x"_s);
    QTest::newRow("an unknown bang: the terms as typed")
        << QStringList{u"!zz"_s, u"x"_s} << every(u"!zz x"_s);
    QTest::newRow("a shortcut alone is the keyword") << QStringList{u"wp"_s} << every(u"wp"_s);
    QTest::newRow("KDE's form without a keyword") << QStringList{u"wp:"_s} << every(u"wp:"_s);
    QTest::newRow("a shortcut that also begins a name: that service once, first")
        << QStringList{u"wik"_s, u"x"_s} << QStringList{u"1:Wikipedia:x"_s};
}

void TestDesktopQuery::shortcutResults()
{
    QFETCH(QStringList, terms);
    QFETCH(QStringList, expected);
    OwnService wikipedia = Service(u"Wikipedia", u"https://en.wikipedia.org/",
                                   u"https://en.wikipedia.org/w/index.php?search={searchTerms}");
    wikipedia.shortcuts = QStringList{u"wp"_s, u"wik"_s};
    SetOwnServices(1, {wikipedia});
    OwnService pool =
        Service(u"Image Pool", u"https://pool.example/", u"https://pool.example/?q={searchTerms}");
    pool.shortcuts = QStringList{u"ip"_s, u"news"_s};
    SetOwnServices(2, {pool});
    const auto shown = [](const QList<DesktopResult> &results) {
        QStringList list;
        for (const DesktopResult &r : results)
            list << u"%1:%2:%3"_s.arg(r.category).arg(r.service, r.keyword);
        return list;
    };
    QCOMPARE(shown(DesktopResults(terms)), expected);
    ServiceRowIndex index;
    QCOMPARE(shown(DesktopResults(terms, 1, &index)), expected);
    // What activating the first result asks for: that one service.
    const DesktopResult first = DesktopResults(terms, 1, &index).first();
    if (!first.service.isEmpty()) {
        QCOMPARE(DesktopResultFromId(DesktopResultId(first), &index), first);
        QCOMPARE(DesktopResultRequest(first).service, first.service);
    }
}

void TestDesktopQuery::badTermsGiveNothing_data()
{
    QTest::addColumn<QStringList>("terms");
    QTest::newRow("no terms") << QStringList();
    QTest::newRow("a line break") << QStringList{u"news"_s, u"storm\nsurge"_s};
    QTest::newRow("a tab") << QStringList{u"storm\tsurge"_s};
    QTest::newRow("half of a character") << QStringList{u"news"_s, u"storm"_s + QChar(0xDC00)};
    QTest::newRow("a control character in the category's place")
        << QStringList{u"ne\x01ws"_s, u"storm"_s};
    QTest::newRow("a keyword over 4096 characters")
        << QStringList{u"news"_s, QString(2048, u'a'), QString(2048, u'b')};
    QTest::newRow("all terms over 4096 characters") << QStringList{QString(4097, u'x')};
}

void TestDesktopQuery::badTermsGiveNothing()
{
    QFETCH(QStringList, terms);
    QVERIFY(DesktopResults(terms).isEmpty());
    QVERIFY(!DesktopKeywordRequest(terms));
}

void TestDesktopQuery::ownAndHiddenServicesCount()
{
    // As the window shows News: Yahoo! and abc hidden, two own services last.
    SetHiddenRows(3, {1, 2});
    SetOwnServices(3, {Service(u"Tides", u"http://tides.example/", u"http://tides.example/?q=%s"),
                       Service(u"Yachting News", u"http://yachts.example/",
                               u"http://yachts.example/?q={searchTerms}")});
    const QList<DesktopResult> news = DesktopResults({u"news"_s, u"storm"_s});
    QCOMPARE(news.size(), 1);
    QCOMPARE(DescribeDesktopResult(news.first()).description,
             u"7 services: AltaVista News, Excite News, BBC News and 4 more"_s);

    // Own services are picked by name; hidden ones are not there to pick.
    QStringList named;
    for (const DesktopResult &result : DesktopResults({u"ya"_s + u"c"_s, u"storm"_s}))
        named << DescribeDesktopResult(result).name;
    QCOMPARE(named, QStringList{u"Search Yachting News (News) for \u201cstorm\u201d"_s});
    named.clear();
    for (const DesktopResult &result : DesktopResults({u"yahoo"_s, u"storm"_s}))
        named << DescribeDesktopResult(result).name;
    QCOMPARE(named,
             (QStringList{u"Search Yahoo! (Pages) for \u201cstorm\u201d"_s,
                          u"Search Yahoo! news photos (Images) for \u201cstorm\u201d"_s,
                          u"Search Yahoo! People Search (Peoples) for \u201cstorm\u201d"_s}));
}

void TestDesktopQuery::idsRoundTrip_data()
{
    QTest::addColumn<QStringList>("terms");
    QTest::newRow("category") << QStringList{u"news"_s, u"storm"_s, u"surge"_s};
    QTest::newRow("service") << QStringList{u"yahoo"_s, u"storm"_s};
    QTest::newRow("separators and escapes in the keyword")
        << QStringList{u"a:b"_s, u"%41"_s, u"c:"_s, u"\u00e9\U0001F600"_s};
    QTest::newRow("own service with separators in its name") << QStringList{u"ti:"_s, u"x"_s};
}

void TestDesktopQuery::idsRoundTrip()
{
    QFETCH(QStringList, terms);
    SetOwnServices(1, {Service(u"ti:d%es 1", u"http://t.example/", u"http://t.example/?q=%s")});
    const QList<DesktopResult> results = DesktopResults(terms);
    QVERIFY(!results.isEmpty());
    for (const DesktopResult &result : results) {
        const std::optional<DesktopResult> back = DesktopResultFromId(DesktopResultId(result));
        QVERIFY(back);
        QCOMPARE(back->category, result.category);
        QCOMPARE(back->service, result.service);
        QCOMPARE(back->keyword, result.keyword);
    }
}

void TestDesktopQuery::foreignAndStaleIdsAreRefused_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("empty") << QString();
    QTest::newRow("no category") << u":Yahoo%21:storm"_s;
    QTest::newRow("category 0") << u"0::storm"_s;
    QTest::newRow("category 7") << u"7::storm"_s;
    QTest::newRow("two-digit category") << u"33::storm"_s;
    QTest::newRow("no keyword") << u"3::"_s;
    QTest::newRow("a line break in the keyword") << u"3::storm\nsurge"_s;
    QTest::newRow("a service that is not there") << u"3:Altavista:storm"_s;
    QTest::newRow("a service of another category") << u"3:Google:storm"_s;
    QTest::newRow("an own service since removed") << u"3:Tides:storm"_s;
    QTest::newRow("not in our own spelling") << u"3:Yahoo!:storm"_s;
    QTest::newRow("a keyword over 4096 characters") << u"3::"_s + QString(4097, u'a');
}

void TestDesktopQuery::foreignAndStaleIdsAreRefused()
{
    QFETCH(QString, id);
    QVERIFY(!DesktopResultFromId(id));
}

void TestDesktopQuery::requestsAreTheCommandLines_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a category") << u"3::storm surge"_s
                                << QStringList{u"--category=3"_s, u"--search"_s, u"--"_s,
                                               u"storm surge"_s};
    QTest::newRow("one service") << u"1:Yahoo%21:storm"_s
                                 << QStringList{u"--category=1"_s, u"--search"_s,
                                                u"--service=Yahoo!"_s, u"--"_s, u"storm"_s};
    QTest::newRow("a keyword that looks like an option")
        << u"2::--help"_s << QStringList{u"--category=2"_s, u"--search"_s, u"--"_s, u"--help"_s};
}

void TestDesktopQuery::requestsAreTheCommandLines()
{
    QFETCH(QString, id);
    QFETCH(QStringList, arguments);
    const std::optional<DesktopResult> result = DesktopResultFromId(id);
    QVERIFY(result);
    const CommandLineRequest request = DesktopResultRequest(*result);
    QCOMPARE(RequestArguments(request), arguments);
    // Read back by the program as the same request.
    const CommandLine line = ParseCommandLine(QStringList{u"orvanta"_s} + arguments);
    QCOMPARE(int(line.outcome), int(CommandLine::Outcome::Start));
    QVERIFY(line.request == request);
}

namespace
{

// A settings file with one own Pages service of that name.
QByteArray SettingsNaming(const QByteArray &name)
{
    return "[Type1 Service 1]\nName=" + name + "\nHomePage=http://" + name +
           ".example/\nSearch=http://" + name + ".example/?q=%s\n";
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

timespec ChangeTime(const QString &path)
{
    struct stat status {
    };
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_ctim;
}

// Until the file system's clock has moved on from `time`, so that what is
// written next gets a change time of its own.
void WaitForTheClockToPass(const timespec &time, const QString &scratch)
{
    for (;;) {
        WriteFile(scratch, "x");
        const timespec now = ChangeTime(scratch);
        if (now.tv_sec != time.tv_sec || now.tv_nsec != time.tv_nsec)
            return;
        QThread::msleep(1);
    }
}

QStringList ServiceNames(const QList<DesktopResult> &results)
{
    QStringList names;
    for (const DesktopResult &result : results)
        names << result.service;
    return names;
}

} // namespace

void TestDesktopQuery::providerSeesAReplacedSettingsFile_data()
{
    // Whether the copy is renamed into place (another inode) or written over
    // the file (the same inode, a new change time).
    QTest::addColumn<bool>("renamed");
    QTest::newRow("a same-size copy with its time kept, renamed over the file") << true;
    QTest::newRow("the same size and time written over the file, as cp -p does") << false;
}

void TestDesktopQuery::providerSeesAReplacedSettingsFile()
{
    QFETCH(bool, renamed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settings = folder.filePath(u"orvanta.ini"_s);
    QVERIFY(WriteFile(settings, SettingsNaming("Tidewater")));
    DesktopSearchService service({settings, QString(), u"/bin/true"_s, QString()}, 60 * 1000);
    QCOMPARE(ServiceNames(service.results({u"tid"_s, u"storm"_s})), QStringList{u"Tidewater"_s});

    struct stat before {
    };
    QVERIFY(::stat(QFile::encodeName(settings).constData(), &before) == 0);
    WaitForTheClockToPass(before.st_ctim, folder.filePath(u"scratch"_s));
    // The same length, and the same modification time once it is in place.
    const QByteArray replacement = SettingsNaming("Tidalwave");
    QCOMPARE(replacement.size(), qsizetype(before.st_size));
    const QString written = renamed ? folder.filePath(u"copy.ini"_s) : settings;
    QVERIFY(WriteFile(written, replacement));
    const timespec times[2] = {before.st_atim, before.st_mtim};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(written).constData(), times, 0) == 0);
    if (renamed)
        QVERIFY(::rename(QFile::encodeName(written).constData(),
                         QFile::encodeName(settings).constData()) == 0);

    struct stat after {
    };
    QVERIFY(::stat(QFile::encodeName(settings).constData(), &after) == 0);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QCOMPARE(ServiceNames(service.results({u"tid"_s, u"storm"_s})), QStringList{u"Tidalwave"_s});
    // The id of the service gone is refused; the new one's is taken.
    QVERIFY(!service.result(u"1:Tidewater:storm"_s));
    QVERIFY(service.result(u"1:Tidalwave:storm"_s));
}

QTEST_GUILESS_MAIN(TestDesktopQuery)
#include "test_desktopquery.moc"
