// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"
#include "catalogue/logoLists.h"

#include <QSet>
#include <QTest>
#include <QUrl>

#include <cstring>

using namespace Qt::StringLiterals;

namespace
{

// Which host answers a row's search request.
enum class SearchHost {
    Home,    // the very host of the row's home page
    Service, // another host of the same service
    Partner, // a host of another party
};

struct ServiceRow {
    int category;
    int row;
    const char *service;
    const char *domain; // every host of the service ends with it
    SearchHost kind;
    const char *partner; // the partner's domain, for Partner rows
};

constexpr ServiceRow Services[] = {
    {1, 1, "Yahoo!", "yahoo.com", SearchHost::Service, nullptr},
    {1, 2, "Google", "google.com", SearchHost::Partner, "yahoo.com"},
    {1, 3, "Go", "go.com", SearchHost::Partner, "overture.com"},
    {1, 4, "AltaVista", "altavista.com", SearchHost::Service, nullptr},
    {1, 5, "Teoma", "teoma.com", SearchHost::Service, nullptr},
    {1, 6, "Excite", "excite.com", SearchHost::Service, nullptr},
    {1, 7, "MSN", "msn.com", SearchHost::Service, nullptr},
    {1, 8, "AllTheWeb", "alltheweb.com", SearchHost::Home, nullptr},
    {1, 9, "HotBot", "hotbot.com", SearchHost::Home, nullptr},
    {1, 10, "Lycos", "lycos.com", SearchHost::Service, nullptr},
    {1, 11, "WebCrawler", "webcrawler.com", SearchHost::Service, nullptr},
    {1, 12, "Inktomi", "inktomi.com", SearchHost::Service, nullptr},
    {1, 13, "Euroseek", "euroseek.com", SearchHost::Service, nullptr},
    {2, 1, "Yahoo!", "yahoo.com", SearchHost::Service, nullptr},
    {2, 2, "Google", "google.com", SearchHost::Service, nullptr},
    {2, 3, "Fotosearch", "fotosearch.com", SearchHost::Home, nullptr},
    {2, 4, "AltaVista", "altavista.com", SearchHost::Home, nullptr},
    {2, 5, "Excite", "excite.com", SearchHost::Partner, "infospace.com"},
    {2, 6, "AllTheWeb", "alltheweb.com", SearchHost::Home, nullptr},
    {2, 7, "WebCrawler", "webcrawler.com", SearchHost::Service, nullptr},
    {2, 8, "Euroseek", "euroseek.com", SearchHost::Service, nullptr},
    {3, 1, "Yahoo! News", "yahoo.com", SearchHost::Service, nullptr},
    {3, 2, "ABC News", "abcnews.go.com", SearchHost::Service, nullptr},
    {3, 3, "AltaVista News", "altavista.com", SearchHost::Home, nullptr},
    {3, 4, "Excite News", "excite.com", SearchHost::Service, nullptr},
    {3, 5, "BBC News", "bbc.co.uk", SearchHost::Service, nullptr},
    {3, 6, "CNN", "cnn.com", SearchHost::Partner, "looksmart.com"},
    {3, 7, "CNET News", "cnet.com", SearchHost::Service, nullptr},
    {4, 1, "Yahoo! People Search", "yahoo.com", SearchHost::Service, nullptr},
    {4, 2, "AnyWho", "anywho.com", SearchHost::Home, nullptr},
    {4, 3, "Peoples", "peoples.com", SearchHost::Partner, "mondosearch.com"},
    {4, 4, "Bigfoot", "bigfoot.com", SearchHost::Service, nullptr},
    {4, 5, "WhitePages", "whitepages.com", SearchHost::Home, nullptr},
    {4, 6, "U.S. Search", "ussearch.com", SearchHost::Service, nullptr},
    {5, 1, "MP3", "mp3.com", SearchHost::Service, nullptr},
    {5, 2, "AltaVista", "altavista.com", SearchHost::Home, nullptr},
    {5, 3, "AllTheWeb", "alltheweb.com", SearchHost::Home, nullptr},
    {5, 4, "HotBot", "hotbot.com", SearchHost::Home, nullptr},
    {5, 5, "Lycos Music", "lycos.com", SearchHost::Home, nullptr},
    {5, 6, "Euroseek", "euroseek.com", SearchHost::Service, nullptr},
    {6, 1, "CNET Download", "cnet.com", SearchHost::Service, nullptr},
    {6, 2, "Tucows", "tucows.com", SearchHost::Home, nullptr},
    {6, 3, "32bit", "32bit.com", SearchHost::Home, nullptr},
    {6, 4, "Dave Central", "davecentral.com", SearchHost::Home, nullptr},
    {6, 5, "Download Planet", "downloadplanet.com", SearchHost::Home, nullptr},
    {6, 6, "Download Fast", "downloadfast.com", SearchHost::Home, nullptr},
    {6, 7, "Download32", "download32.com", SearchHost::Home, nullptr},
    {6, 8, "Download Safari", "downloadsafari.com", SearchHost::Home, nullptr},
    {6, 9, "File Library", "filelibrary.com", SearchHost::Home, nullptr},
    {6, 10, "Hot Downloads", "hotdownloads.com", SearchHost::Home, nullptr},
};

const QByteArray Placeholder = QByteArrayLiteral("SEARCH_WORD");
const QByteArray Scheme = QByteArrayLiteral("http://");

const QByteArray TucowsPathAndQuery = QByteArrayLiteral(
    "/search?search=SEARCH_WORD&key=all&do=search&user_platform=&browser=I%29&platform_id=5%2C6%"
    "2C7%2C8%2C9%2C11%2C12%2C13%2C14%2C26%2C27%2C28%2C29%2C30%2C31%2C1565%2C1584%2C1569%2C1570%"
    "2C1571%2C1645%2C89%2C120%2C121%2C122%2C129%2C130%2C131%2C137%2C1364%2C1647%2C1665%2C1685%"
    "2C1686%2C1687%2C1688%2C1705%2C1706%2C1725%2C1726%2C1727%2C1728%2C1729%2C1730%2C1745%2C1746%"
    "2C1747%2C1748%2C1749%2C1750%2C1765&language_id=1&type=exactany&site_detail_id=653&ref=");

// The host of an address that starts with "http://": up to the next "/".
QByteArray HostOf(const QByteArray &address)
{
    const qsizetype end = address.indexOf('/', Scheme.size());
    return address.mid(Scheme.size(), end < 0 ? -1 : end - Scheme.size());
}

QByteArray PathAndQueryOf(const QByteArray &address)
{
    return address.mid(Scheme.size() + HostOf(address).size());
}

QByteArray TailAfterPlaceholder(const QByteArray &address)
{
    return address.mid(address.indexOf(Placeholder) + Placeholder.size());
}

bool IsHostOf(const QByteArray &host, const QByteArray &domain)
{
    return host == domain || host.endsWith('.' + domain);
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private:
    // One data row per service row of every category, named after it.
    void addServiceRows()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("domain");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("partner");
        for (const ServiceRow &s : Services)
            QTest::addRow("category %d row %d %s", s.category, s.row, s.service)
                << QByteArray(HomeTable[s.category][s.row])
                << QByteArray(SearchTable[s.category][s.row]) << QByteArray(s.domain) << int(s.kind)
                << QByteArray(s.partner);
    }

private Q_SLOTS:
    void rowCountsIncludeTheLabelRow()
    {
        const int expected[CategoryCount + 1] = {0, 14, 9, 8, 7, 7, 11};
        for (int c = 1; c <= CategoryCount; ++c)
            QCOMPARE(CategoryRowCount[c], expected[c]);
        // The service table of this test must cover every row.
        int services = 0;
        for (int c = 1; c <= CategoryCount; ++c)
            services += CategoryRowCount[c] - 1;
        QCOMPARE(services, int(std::size(Services)));
    }

    void labelRowIsTheSameInBothTables_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QByteArray>("label");
        QTest::newRow("1 Pages") << 1 << QByteArray("All Search Engines");
        QTest::newRow("2 Images") << 2 << QByteArray("All Images Engines");
        QTest::newRow("3 News") << 3 << QByteArray("All News Engines");
        QTest::newRow("4 Peoples") << 4 << QByteArray("All Peoples Engines");
        QTest::newRow("5 MP3") << 5 << QByteArray("All MP3 Engines");
        QTest::newRow("6 Software") << 6 << QByteArray("All Software Engines");
    }
    void labelRowIsTheSameInBothTables()
    {
        QFETCH(int, category);
        QFETCH(QByteArray, label);
        QCOMPARE(QByteArray(HomeTable[category][0]), label);
        QCOMPARE(QByteArray(SearchTable[category][0]), label);
    }

    void homePageIsSchemeHostAndOneSlash_data() { addServiceRows(); }
    void homePageIsSchemeHostAndOneSlash()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, domain);
        QVERIFY(home.startsWith(Scheme));
        const QByteArray host = HostOf(home);
        QVERIFY2(IsHostOf(host, domain), host.constData());
        QCOMPARE(home, Scheme + host + '/');
    }

    void templateHasOnePlaceholderInItsQuery_data() { addServiceRows(); }
    void templateHasOnePlaceholderInItsQuery()
    {
        QFETCH(QByteArray, request);
        QVERIFY(request.startsWith(Scheme));
        QVERIFY(!HostOf(request).isEmpty());
        const QByteArray pathAndQuery = PathAndQueryOf(request);
        QVERIFY(pathAndQuery.startsWith('/'));
        QCOMPARE(request.count(Placeholder), 1);
        QCOMPARE(request.toUpper().count(Placeholder), 1); // no other spelling either
        const qsizetype query = request.indexOf('?');
        QVERIFY(query > 0);
        QVERIFY(request.indexOf(Placeholder) > query);
        // With a keyword in place the request is a valid web address.
        const QUrl url(QString::fromLatin1(request).replace(QLatin1String("SEARCH_WORD"),
                                                            QLatin1String("tide")),
                       QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.scheme(), QLatin1String("http"));
    }

    void searchHostIsTheKindTheServiceUses_data() { addServiceRows(); }
    void searchHostIsTheKindTheServiceUses()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, domain);
        QFETCH(int, kind);
        QFETCH(QByteArray, partner);
        const QByteArray homeHost = HostOf(home);
        const QByteArray searchHost = HostOf(request);
        switch (SearchHost(kind)) {
        case SearchHost::Home:
            QCOMPARE(searchHost, homeHost);
            break;
        case SearchHost::Service:
            QVERIFY(searchHost != homeHost);
            QVERIFY2(IsHostOf(searchHost, domain), searchHost.constData());
            break;
        case SearchHost::Partner:
            QVERIFY2(IsHostOf(searchHost, partner), searchHost.constData());
            QVERIFY(!IsHostOf(searchHost, domain));
            break;
        }
    }

    void textsArePlainAsciiWithoutBlankOrQuote_data() { addServiceRows(); }
    void textsArePlainAsciiWithoutBlankOrQuote()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, request);
        for (const QByteArray &text : {home, request}) {
            for (const char ch : text) {
                QVERIFY2(ch > ' ' && ch < 0x7f, text.constData());
                QVERIFY2(ch != '"', text.constData());
            }
        }
    }

    void pathAndQueryAreKeptVerbatim_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("pathAndQuery");
        QTest::newRow("Excite, a path that starts with an underscore")
            << 1 << 6
            << QByteArray("/_1_4U3TTS2033RNN4Y__info.xcite/dog/results?otmpl=dog/"
                          "webresults.htm&qkw=SEARCH_WORD&qcat=web&start=&ver=12990");
        QTest::newRow("Google images, a plus sign")
            << 2 << 2 << QByteArray("/images?q=SEARCH_WORD&ie=ISO-8859-1&hl=en&btnG=Google+Search");
        QTest::newRow("Peoples, percent escapes of brackets")
            << 4 << 3
            << QByteArray("/cgi-bin/MsmFind.exe?MEDIA_TYPE=0&RESMASK=MssRes.msk&CFGNAME="
                          "MssFind.cfg&AGE_WGT=0&NO_DL=X&AND_ON=N&QUERY_ENCODING=UTF-8&QUERY="
                          "SEARCH_WORD&MCAT%5B26%5D=X&MCAT%5B15%5D=X&MCAT%5B25%5D=X&x=73&y=23");
        QTest::newRow("Bigfoot, an upper-case path and a lone plus")
            << 4 << 4
            << QByteArray("/SEARCH?FirstName=&LastName=SEARCH_WORD&City=&State=+&FormName="
                          "Listing&locale=en&from=bigfoot&dyn=NoRef%3A21560&EmailSearch=1&"
                          "Submit=go");
        QTest::newRow("File Library, a repeated key")
            << 6 << 9
            << QByteArray("/cgi-bin/search?type=for+concept&"
                          "query=SEARCH_WORD&index=none&index="
                          "New_Files%2FNew_Files_New_Files");
        QTest::newRow("Tucows, the longest template, whole") << 6 << 2 << TucowsPathAndQuery;
    }
    void pathAndQueryAreKeptVerbatim()
    {
        QFETCH(int, category);
        QFETCH(int, row);
        QFETCH(QByteArray, pathAndQuery);
        QCOMPARE(PathAndQueryOf(SearchTable[category][row]), pathAndQuery);
    }

    void longestTailIsTucowsWith421Characters()
    {
        QCOMPARE(TucowsPathAndQuery.size(), 447);
        qsizetype longest = 0;
        QByteArray longestRow;
        for (const ServiceRow &s : Services) {
            const qsizetype tail = TailAfterPlaceholder(SearchTable[s.category][s.row]).size();
            if (tail > longest) {
                longest = tail;
                longestRow = s.service;
            }
        }
        QCOMPARE(longest, 421);
        QCOMPARE(longestRow, QByteArray("Tucows"));
    }

    void euroseekPagesAndMp3RowsSendTheSameRequest()
    {
        QCOMPARE(QByteArray(SearchTable[1][13]), QByteArray(SearchTable[5][6]));
    }

    void logoListHasOnePathPerRow_data()
    {
        QTest::addColumn<int>("category");
        for (int c = 1; c <= CategoryCount; ++c)
            QTest::addRow("category %d", c) << c;
    }
    void logoListHasOnePathPerRow()
    {
        QFETCH(int, category);
        const QStringList paths = LogoResourcePaths(category);
        QCOMPARE(paths.size(), CategoryRowCount[category]);
        QCOMPARE(paths.first(), QStringLiteral(":/pictures/logos/all.png"));
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), paths.size());
        QCOMPARE(paths.at(1), QStringLiteral(":/pictures/logos/c%1_r01.png").arg(category));
    }

    void categoryIsFoundByNameInAnyCaseOrByNumber_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("category");
        QTest::newRow("Pages as shown") << u"Pages"_s << 1;
        QTest::newRow("images in lower case") << u"images"_s << 2;
        QTest::newRow("NEWS in upper case") << u"NEWS"_s << 3;
        QTest::newRow("pEoPlEs mixed") << u"pEoPlEs"_s << 4;
        QTest::newRow("mp3") << u"mp3"_s << 5;
        QTest::newRow("Software") << u"Software"_s << 6;
        QTest::newRow("number 1") << u"1"_s << 1;
        QTest::newRow("number 6") << u"6"_s << 6;
        QTest::newRow("number 0 is no category") << u"0"_s << 0;
        QTest::newRow("number 7 is no category") << u"7"_s << 0;
        QTest::newRow("a number with a sign") << u"+2"_s << 0;
        QTest::newRow("a name with a blank") << u"news "_s << 0;
        QTest::newRow("a name cut short") << u"Soft"_s << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void categoryIsFoundByNameInAnyCaseOrByNumber()
    {
        QFETCH(QString, given);
        QFETCH(int, category);
        QCOMPARE(CategoryNamed(given), category);
    }

    void everyNameLeadsBackToItsNumber()
    {
        QStringList names;
        for (int c = 1; c <= CategoryCount; ++c) {
            QCOMPARE(CategoryNamed(CategoryName(c)), c);
            names << CategoryName(c);
        }
        QCOMPARE(names, (QStringList{u"Pages"_s, u"Images"_s, u"News"_s, u"Peoples"_s, u"MP3"_s,
                                     u"Software"_s}));
        QCOMPARE(CategoryNameList(), u"Pages, Images, News, Peoples, MP3, Software"_s);
        QVERIFY(CategoryName(0).isEmpty());
        QVERIFY(CategoryName(CategoryCount + 1).isEmpty());
    }

    void logoListOfNoCategoryIsEmpty()
    {
        QVERIFY(LogoResourcePaths(0).isEmpty());
        QVERIFY(LogoResourcePaths(CategoryCount + 1).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
