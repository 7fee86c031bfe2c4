// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rows a category shows with own services and hidden built-in services,
// and the checks a service the user gives must pass.
#include "catalogue/ownServices.h"
#include "catalogue/serviceCheck.h"
#include "tests/support/ownServiceBuilder.h"

#include <QSet>
#include <QTest>

namespace
{

// Most rows here are about the search address, so it comes second.
OwnService Searching(const QString &name, const QString &search, const QString &home = QString(),
                     const QString &encoding = QStringLiteral("UTF-8"))
{
    return Service(name, home, search, encoding);
}

QStringList RowTexts(int c)
{
    QStringList texts;
    for (int n = 0; n < ServiceRowCount(c); ++n)
        texts << ServiceRowAt(c, n).text;
    return texts;
}

QStringList CatalogueTexts(int c)
{
    QStringList texts;
    for (int n = 0; n < CategoryRowCount[c]; ++n)
        texts << QLatin1String(HomeTable[c][n]);
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(OwnService)

class TestOwnServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ClearOwnServices(); }

    void withNothingOwnTheRowsAreTheCatalogues()
    {
        for (int c = 1; c <= CategoryCount; ++c) {
            QCOMPARE(ServiceRowCount(c), CategoryRowCount[c]);
            QCOMPARE(RowTexts(c), CatalogueTexts(c));
            for (int n = 1; n < CategoryRowCount[c]; ++n) {
                QCOMPARE(ServiceRowAt(c, n).searchTemplate, QLatin1String(SearchTable[c][n]));
                QCOMPARE(ServiceRowAt(c, n).builtInRow, n);
            }
        }
    }

    void hiddenRowsLeaveAndOwnServicesFollowTheBuiltInOnes()
    {
        SetHiddenRows(3, {2, 5});
        SetOwnServices(3, {Searching(QStringLiteral("Own News"),
                                     QStringLiteral("https://news.example/?q={searchTerms}"),
                                     QStringLiteral("https://news.example/"))});
        QStringList expected = CatalogueTexts(3);
        expected.removeAt(5);
        expected.removeAt(2);
        expected << QStringLiteral("https://news.example/");
        QCOMPARE(RowTexts(3), expected);
        QCOMPARE(ServiceRowAt(3, 2).builtInRow, 3);
        const ServiceRow &own = ServiceRowAt(3, 6);
        QCOMPARE(own.builtInRow, -1);
        QCOMPARE(own.ownIndex, 0);
        QCOMPARE(own.placeholder, QStringLiteral("{searchTerms}"));
        // Other categories are untouched.
        QCOMPARE(RowTexts(1), CatalogueTexts(1));
    }

    void hiddenServicesAreKeptByHomePageWhichNamesOneRow()
    {
        for (int c = 1; c <= CategoryCount; ++c) {
            const QStringList homes = CatalogueTexts(c).mid(1);
            QCOMPARE(QSet<QString>(homes.cbegin(), homes.cend()).size(), homes.size());
        }
    }

    void onlyServiceRowsCanBeHidden()
    {
        SetHiddenRows(5, {0, 7, -1, 3, 3});
        QCOMPARE(HiddenRows(5), QList<int>{3});
        QCOMPARE(ServiceRowCount(5), CategoryRowCount[5] - 1);
        QCOMPARE(ServiceRowAt(5, 0).text, QStringLiteral("All MP3 Engines"));
    }

    void placeholder_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("catalogue form") << "http://a.example/?q=SEARCH_WORD"
                                        << "SEARCH_WORD";
        QTest::newRow("OpenSearch form") << "http://a.example/?q={searchTerms}"
                                         << "{searchTerms}";
        QTest::newRow("launcher form") << "http://a.example/?q=%s"
                                       << "%s";
        QTest::newRow("the earliest wins") << "http://a.example/%s?q={searchTerms}"
                                           << "%s";
        QTest::newRow("letter case counts") << "http://a.example/?q=search_word"
                                            << "";
        QTest::newRow("cut short") << "http://a.example/?q={searchTerms&r=SEARCH_WOR&s=%"
                                   << "";
        QTest::newRow("a reference before") << "http://a.example/\\{1}/?q=%s"
                                            << "\\{";
        QTest::newRow("none") << "http://a.example/"
                              << "";
    }
    void placeholder()
    {
        QFETCH(QString, address);
        QFETCH(QString, placeholder);
        QCOMPARE(KeywordPlaceholder(address), placeholder);
    }

    void check_data()
    {
        QTest::addColumn<OwnService>("service");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("notice");
        const QString search = QStringLiteral("https://s.example/?q=%s");
        QTest::newRow("a search address with a placeholder is fine")
            << Searching(QStringLiteral("S"), search) << "" << false;
        QTest::newRow("a home page alone is fine")
            << Searching(QStringLiteral("S"), QString(), QStringLiteral("http://s.example/")) << ""
            << false;
        QTest::newRow("no placeholder is said and kept as home page")
            << Searching(QStringLiteral("S"), QStringLiteral("https://s.example/find")) << ""
            << true;
        QTest::newRow("no name") << Searching(QStringLiteral("  "), search)
                                 << "The service needs a name." << false;
        QTest::newRow("a right-to-left override in the name")
            << Searching(QStringLiteral("Search \u202Egpj.exe"), search)
            << "The name may not contain the invisible character <U+202E>, which changes how it "
               "reads."
            << false;
        QTest::newRow("a zero-width blank in the name")
            << Searching(QStringLiteral("Goo\u200Bgle"), search)
            << "The name may not contain the invisible character <U+200B>, which changes how it "
               "reads."
            << false;
        QTest::newRow("a zero-width joiner that scripts need stays")
            << Searching(QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"), search)
            << "" << false;
        QTest::newRow("no address at all")
            << Searching(QStringLiteral("S"), QString())
            << "The service needs a search address or a home page." << false;
        QTest::newRow("javascript refused")
            << Searching(QStringLiteral("S"), QStringLiteral("javascript:alert(%s)"))
            << "The search address must begin with http:// or https://." << false;
        QTest::newRow("file refused")
            << Searching(QStringLiteral("S"), QString(), QStringLiteral("file:///etc/passwd"))
            << "The home page must begin with http:// or https://." << false;
        QTest::newRow("any case of http")
            << Searching(QStringLiteral("S"), QStringLiteral("HtTpS://s.example/?q=%s")) << ""
            << false;
        QTest::newRow("a letter that only folds to s")
            << Searching(QStringLiteral("S"), QStringLiteral("http\u017F://s.example/?q=%s"))
            << "The search address must begin with http:// or https://." << false;
        QTest::newRow("data refused")
            << Searching(QStringLiteral("S"), QStringLiteral("data:text/html,%s"))
            << "The search address must begin with http:// or https://." << false;
        QTest::newRow("a blank would split the browser's arguments")
            << Searching(QStringLiteral("S"), QStringLiteral("https://s.example/?q=%s --x"))
            << "The search address may not contain blanks, quotes or control characters." << false;
        QTest::newRow("no host") << Searching(QStringLiteral("S"), QStringLiteral("https:///?q=%s"))
                                 << "The search address is not a valid web address." << false;
        QTest::newRow("the keyword has no place in the host")
            << Searching(QStringLiteral("S"), QStringLiteral("https://{searchTerms}.example/"))
            << "The search address is not a valid web address." << false;
        // Hosts the URL parser refuses, which would make the home page
        // "https:/": refused as they are typed or imported.
        for (const char *host : {"a~b.example", "s!.example", "s$.example", "s&x.example",
                                 "s'x.example", "s(x).example", "s*.example", "s+x.example",
                                 "s,x.example", "s;x.example", "s=x.example", "s..example",
                                 "-s.example", "s-.example", "s%zz.example", "xn--.example"})
            QTest::addRow("the URL parser refuses the host %s", host)
                << Searching(QStringLiteral("S"),
                             QStringLiteral("https://%1/?q=%s").arg(QLatin1String(host)))
                << "The search address has no valid host name." << false;
        QTest::newRow("the URL parser refuses the home page's host")
            << Searching(QStringLiteral("S"), search, QStringLiteral("https://home~page.example/"))
            << "The home page has no valid host name." << false;
        QTest::newRow("a label longer than 63 characters")
            << Searching(QStringLiteral("S"),
                         QStringLiteral("https://%1.example/?q=%s").arg(QString(64, u'a')))
            << "The search address has no valid host name." << false;
        QTest::newRow("a port beyond 65535")
            << Searching(QStringLiteral("S"), QStringLiteral("https://s.example:65536/?q=%s"))
            << "The search address is not a valid web address." << false;
        for (const char *host :
             {"s.example:8080", "s_x.example", "xn--r8jz45g.jp", "\u4F8B\u3048.jp", "[::1]",
              "user:pw@s.example", "s.example.", "1.2.3.4"})
            QTest::addRow("the URL parser takes the host %s", host)
                << Searching(QStringLiteral("S"),
                             QStringLiteral("https://%1/?q=%s").arg(QString::fromUtf8(host)))
                << "" << false;
        QTest::newRow("unknown encoding")
            << Searching(QStringLiteral("S"), search, QString(), QStringLiteral("klingon"))
            << "The encoding \"klingon\" is not known." << false;
        QTest::newRow("converter options are no encoding")
            << Searching(QStringLiteral("S"), search, QString(), QStringLiteral("ASCII//IGNORE"))
            << "The encoding \"ASCII//IGNORE\" is not known." << false;
        for (const char *encoding : {"UTF-16", "UTF-16LE", "UTF-32", "UTF-7", "IBM037", "UCS-2"})
            QTest::addRow("%s is not ASCII-compatible", encoding)
                << Searching(QStringLiteral("S"), search, QString(), QLatin1String(encoding))
                << QStringLiteral("The encoding \"%1\" does not write letters and digits as "
                                  "ASCII does, which a search address needs.")
                       .arg(QLatin1String(encoding))
                << false;
        for (const char *encoding : {"Shift_JIS", "EUC-JP", "ISO-2022-JP", "GB18030", "KOI8-R"})
            QTest::addRow("%s keeps ASCII as it is", encoding)
                << Searching(QStringLiteral("S"), search, QString(), QLatin1String(encoding)) << ""
                << false;
        QTest::newRow("windows-1251 is known")
            << Searching(QStringLiteral("S"), search, QString(), QStringLiteral("windows-1251"))
            << "" << false;
    }
    void check()
    {
        QFETCH(OwnService, service);
        QFETCH(QString, error);
        QFETCH(bool, notice);
        const ServiceCheck result = CheckService(service);
        QCOMPARE(result.error, error);
        QCOMPARE(!result.notice.isEmpty(), notice);
    }

    void siteRoot_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("root");
        QTest::newRow("letter case") << "HTTPS://Www.Example.COM/x?q=%s"
                                     << "https://www.example.com/";
        QTest::newRow("port, leading zeros") << "http://a.example:0080/?q=%s"
                                             << "http://a.example:80/";
        QTest::newRow("underscore") << "http://a_b.example?q={searchTerms}"
                                    << "http://a_b.example/";
        QTest::newRow("trailing dot") << "http://a.example./?q=%s"
                                      << "http://a.example./";
        QTest::newRow("user") << "http://user@a.example/?q=%s"
                              << "http://a.example/";
        QTest::newRow("IPv6 and port") << "http://[::1]:8080/?q=%s"
                                       << "http://[::1]:8080/";
        QTest::newRow("international") << "http://Bücher.example/?q=%s"
                                       << "http://xn--bcher-kva.example/";
        QTest::newRow("fragment first") << "https://a.example#q=%s"
                                        << "https://a.example/";
        QTest::newRow("no web address") << "ftp://a.example/?q=%s"
                                        << "";
    }
    void siteRoot()
    {
        QFETCH(QString, address);
        QFETCH(QString, root);
        QCOMPARE(SiteRoot(address), root);
    }

    void completedServiceFillsTheHomePage()
    {
        const OwnService s = CompletedService(
            Searching(QStringLiteral(" S "), QStringLiteral("https://s.example:8080/find?q=%s")));
        QCOMPARE(s.name, QStringLiteral("S"));
        QCOMPARE(s.homePage, QStringLiteral("https://s.example:8080/"));
        const OwnService homeOnly = CompletedService(
            Searching(QStringLiteral("S"), QStringLiteral("https://s.example/find")));
        QCOMPARE(homeOnly.homePage, QStringLiteral("https://s.example/find"));
        QVERIFY(homeOnly.searchAddress.isEmpty());
    }

    // The dialog asks DuplicateIndex, an import of many asks DuplicateFinder:
    // both must find the same one.
    void duplicates_data()
    {
        QTest::addColumn<OwnService>("service");
        QTest::addColumn<int>("except");
        QTest::addColumn<int>("index");
        QTest::newRow("name, other letter case")
            << Searching(QStringLiteral("ALPHA"), QStringLiteral("https://x/?%s")) << -1 << 0;
        QTest::newRow("search address")
            << Searching(QStringLiteral("Gamma"), QStringLiteral("https://a.example/?q=%s")) << -1
            << 0;
        QTest::newRow("home page, neither searches")
            << Searching(QStringLiteral("Gamma"), QString(), QStringLiteral("https://b.example/"))
            << -1 << 1;
        QTest::newRow("home page of one that searches")
            << Searching(QStringLiteral("Gamma"), QString(), QStringLiteral("https://a.example/"))
            << -1 << -1;
        QTest::newRow("itself excepted")
            << Searching(QStringLiteral("Alpha"), QString()) << 0 << -1;
        QTest::newRow("nothing alike")
            << Searching(QStringLiteral("Gamma"), QStringLiteral("https://g.example/?q=%s")) << -1
            << -1;
        QTest::newRow("the first of two alike")
            << Searching(QStringLiteral("Beta"), QStringLiteral("https://a.example/?q=%s")) << -1
            << 0;
        QTest::newRow("Greek final sigma folds")
            << Searching(QString::fromUtf8("ΣΊΣΥΦΟΣ"), QString()) << -1 << 2;
        QTest::newRow("sharp s is not ss")
            << Searching(QStringLiteral("STRASSE"), QString()) << -1 << -1;
    }
    void duplicates()
    {
        QFETCH(OwnService, service);
        QFETCH(int, except);
        QFETCH(int, index);
        const QList<OwnService> list{
            Searching(QStringLiteral("Alpha"), QStringLiteral("https://a.example/?q=%s"),
                      QStringLiteral("https://a.example/")),
            Searching(QStringLiteral("Beta"), QString(), QStringLiteral("https://b.example/")),
            Searching(QString::fromUtf8("σίσυφος"), QString(),
                      QStringLiteral("https://s.example/")),
            Searching(QString::fromUtf8("Straße"), QString(),
                      QStringLiteral("https://t.example/"))};
        QCOMPARE(DuplicateIndex(list, service, except), index);
        if (except < 0)
            QCOMPARE(DuplicateFinder(list).duplicateOf(service), index);
    }
};

QTEST_GUILESS_MAIN(TestOwnServices)
#include "test_ownservices.moc"
