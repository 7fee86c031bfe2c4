// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The address an own service's search goes to: the keyword in the service's
// encoding, byte for byte, and the browser starts of a search over own rows.
#include "catalogue/ownServices.h"
#include "keywords/keywordHistory.h"
#include "launch/browser.h"
#include "launch/launchRequests.h"
#include "platform/desktop/programStarter.h"
#include "platform/desktop/textEncoding.h"
#include "tests/support/recordedStarts.h"

#include <QTest>

class TestServiceAddresses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Undoes everything searchOverOwnRowsStartsTheBrowserOnEach sets: own services, hidden rows
    // via ClearOwnServices, keywords, and the browser globals.
    void cleanup()
    {
        ClearOwnServices();
        ClearKeywordHistory();
        BrowserPath.clear();
        BrowserArgs.clear();
    }

    // Each row gives a template, an encoding, a keyword and the expected address. The placeholder
    // forms seen here are SEARCH_WORD, {searchTerms}, %s and backslash-brace references. The
    // keyword is converted to the encoding's bytes, then percent-escaped according to where the
    // placeholder sits.
    void address_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UTF-8, three bytes a character")
            << "https://s.example/?q={searchTerms}&x=1"
            << "UTF-8" << QStringLiteral("日本 news")
            << "https://s.example/?q=%E6%97%A5%E6%9C%AC+news&x=1";
        QTest::newRow("windows-1251, one byte a letter")
            << "https://s.example/?q=%s"
            << "windows-1251" << QStringLiteral("Привет")
            << "https://s.example/?q=%CF%F0%E8%E2%E5%F2";
        QTest::newRow("Shift_JIS, two bytes a character")
            << "https://s.example/?q=SEARCH_WORD"
            << "Shift_JIS" << QStringLiteral("日本") << "https://s.example/?q=%93%FA%96%7B";
        QTest::newRow("GBK") << "https://s.example/?q=%s"
                             << "GBK" << QStringLiteral("中文")
                             << "https://s.example/?q=%D6%D0%CE%C4";
        // "é" fits the encoding and becomes one escaped byte. "€" does not fit, so it becomes a
        // numeric character reference whose "&", "#" and ";" are escaped like any other keyword
        // characters.
        QTest::newRow("ISO-8859-1: what it cannot hold goes as a character reference")
            << "https://s.example/?q=%s"
            << "ISO-8859-1" << QStringLiteral("café €")
            << "https://s.example/?q=caf%E9+%26%238364%3B";
        // "&" in the keyword is escaped, so it cannot start a new query parameter; both %s are
        // filled with the same text.
        QTest::newRow("every placeholder is filled")
            << "https://s.example/?q=%s&r=%s"
            << "UTF-8"
            << "a&b"
            << "https://s.example/?q=a%26b&r=a%26b";
        // A blank is "+" only in a form-encoded query; in a path or a
        // fragment "+" is a plus sign, so the blank is "%20" there.
        QTest::newRow("query: blank as +, non-ASCII as UTF-8")
            << "https://s.example/find?q={searchTerms}"
            << "UTF-8" << QStringLiteral("über uns") << "https://s.example/find?q=%C3%BCber+uns";
        QTest::newRow("path: blank as %20")
            << "https://packages.example/search/{searchTerms}/all"
            << "UTF-8" << QStringLiteral("über uns")
            << "https://packages.example/search/%C3%BCber%20uns/all";
        // A typed "+" is escaped as %2B in every part, so it is never read as a blank.
        QTest::newRow("path: a plus typed stays a plus sign, encoded")
            << "https://p.example/pkg/%s" << "UTF-8" << "g++ 12" << "https://p.example/pkg/g%2B%2B%2012";
        QTest::newRow("fragment: blank as %20")
            << "https://docs.example/find#q={searchTerms}"
            << "UTF-8" << QStringLiteral("a b") << "https://docs.example/find#q=a%20b";
        // The part is decided by the first "#": after it, text counts as fragment even when a "?"
        // follows.
        QTest::newRow("fragment after a query: still the fragment")
            << "https://d.example/?x=1#q=%s" << "UTF-8" << QStringLiteral("a b")
            << "https://d.example/?x=1#q=a%20b";
        QTest::newRow("a ? in the fragment makes no query")
            << "https://d.example/#/search?q=%s" << "UTF-8" << QStringLiteral("a b")
            << "https://d.example/#/search?q=a%20b";
        QTest::newRow("path, windows-1251") << "https://r.example/%s"
                                            << "windows-1251" << QStringLiteral("Иван Петров")
                                            << "https://r.example/%C8%E2%E0%ED%20%CF%E5%F2%F0%EE%E2";
        QTest::newRow("query, windows-1251") << "https://r.example/?q=%s"
                                             << "windows-1251" << QStringLiteral("Иван Петров")
                                             << "https://r.example/?q=%C8%E2%E0%ED+%CF%E5%F2%F0%EE%E2";
        QTest::newRow("path, Shift_JIS") << "https://j.example/w/SEARCH_WORD"
                                         << "Shift_JIS" << QStringLiteral("日本 語")
                                         << "https://j.example/w/%93%FA%96%7B%20%8C%EA";
        QTest::newRow("fragment, ISO-8859-15") << "https://e.example/#%s"
                                               << "ISO-8859-15" << QStringLiteral("€ é")
                                               << "https://e.example/#%A4%20%E9";
        // KDE's references: each value placed by the same rule.
        QTest::newRow("KDE words: path and query, windows-1251")
            << "https://k.example/\\{1}/?q=\\{2-}"
            << "windows-1251" << QStringLiteral("ru Иван Петров")
            << "https://k.example/ru/?q=%C8%E2%E0%ED+%CF%E5%F2%F0%EE%E2";
        // The quoted default "en us" is used for "lang" and escaped with %20 because it sits in
        // the path. "\{@}" takes the whole keyword.
        QTest::newRow("KDE default in the path")
            << "https://k.example/\\{lang,\"en us\"}/?q=\\{@}"
            << "UTF-8" << QStringLiteral("über alles")
            << "https://k.example/en%20us/?q=%C3%BCber+alles";
        QTest::newRow("two OpenSearch placeholders, in the path and the query")
            << "https://s.example/{searchTerms}/?q={searchTerms}&x=1"
            << "windows-1251" << QStringLiteral("Иван")
            << "https://s.example/%C8%E2%E0%ED/?q=%C8%E2%E0%ED&x=1";
        QTest::newRow("placeholders of different forms are all filled")
            << "https://s.example/?a=SEARCH_WORD&b={searchTerms}&c=%s"
            << "UTF-8"
            << "x y"
            << "https://s.example/?a=x+y&b=x+y&c=x+y";
        // Placeholders are filled in a single pass. The keyword "%s" is inserted as text, and its
        // "%" is escaped as %25.
        QTest::newRow("a keyword that looks like a placeholder is not filled again")
            << "https://s.example/?q={searchTerms}&r={searchTerms}"
            << "UTF-8"
            << "%s"
            << "https://s.example/?q=%25s&r=%25s";
        // A template without any placeholder gives an empty address, not the template itself.
        QTest::newRow("no placeholder, no address") << "https://s.example/"
                                                    << "UTF-8"
                                                    << "a"
                                                    << "";
    }
    void address()
    {
        QFETCH(QString, address);
        QFETCH(QString, encoding);
        QFETCH(QString, keyword);
        QFETCH(QString, expected);
        // KeywordPlaceholder picks the placeholder form from the template, and BuildSearchAddress
        // fills it.
        QCOMPARE(BuildSearchAddress(address, keyword, KeywordPlaceholder(address), encoding),
                 expected);
    }

    void unknownEncodingsAreRefused()
    {
        QVERIFY(IsKnownEncoding(QStringLiteral("windows-1251")));
        QVERIFY(IsKnownEncoding(QStringLiteral("iso-8859-5")));
        QVERIFY(!IsKnownEncoding(QStringLiteral("no-such-encoding")));
        // A name with a suffix such as "//TRANSLIT" is refused even though its first part is a
        // known encoding.
        QVERIFY(!IsKnownEncoding(QStringLiteral("UTF-8//TRANSLIT")));
        // Encoding into an unknown encoding yields nothing, rather than the text in some other
        // encoding.
        QVERIFY(!EncodeText(QStringLiteral("x"), QStringLiteral("no-such-encoding")));
    }

    void searchOverOwnRowsStartsTheBrowserOnEach()
    {
        QList<RecordedStart> starts;
        const auto recorder =
            RecordProgramStarts([&](const QString &program, const QStringList &args) {
                starts.append({program, args});
            });
        BrowserPath = QStringLiteral("browser");
        BrowserArgs = QStringLiteral("--new-tab");
        OwnService ru;
        ru.name = QStringLiteral("Ru");
        ru.homePage = QStringLiteral("https://ru.example/");
        ru.searchAddress = QStringLiteral("https://ru.example/?text=%s");
        ru.encoding = QStringLiteral("windows-1251");
        OwnService homeOnly;
        homeOnly.name = QStringLiteral("Home");
        homeOnly.homePage = QStringLiteral("https://home.example/");
        // With rows 1 to 6 of category 4 hidden, the test expects starts from the two own services
        // only.
        SetHiddenRows(4, {1, 2, 3, 4, 5, 6});
        SetOwnServices(4, {ru, homeOnly});
        PushKeyword(4, QStringLiteral("Иван"));
        // Only "Ru" has a search address, so the search gives one start. Its keyword is sent as
        // windows-1251 bytes, not UTF-8.
        RunSearch(4, 0, 0);
        // A home-page-only row gives no search, as a template without placeholder.
        QCOMPARE(starts, (QList<RecordedStart>{
                             {QStringLiteral("browser"),
                              {QStringLiteral("--new-tab"),
                               QStringLiteral("https://ru.example/?text=%C8%E2%E0%ED")}}}));
        starts.clear();
        // Home pages are opened for both own services in the order given; the home-page-only
        // service is second.
        OpenHomePages(4, 0, 0);
        QCOMPARE(starts.size(), 2);
        QCOMPARE(starts[1].arguments.last(), QStringLiteral("https://home.example/"));
    }
};

// Runs with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestServiceAddresses)
#include "test_service_addresses.moc"
