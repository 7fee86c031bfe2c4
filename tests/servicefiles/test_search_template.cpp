// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Search templates of OpenSearch, Firefox and Chromium read by one scanner
// with each format's rules, and the one choice of a search address among a
// description's or an engine's Urls.
#include "servicefiles/browserEngines.h"
#include "servicefiles/searchTemplate.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

TemplateRules rulesNamed(const QString &format)
{
    if (format == u"OpenSearch")
        return OpenSearchRules(u"windows-1251"_s, u"0"_s, QString());
    if (format == u"Firefox")
        return FirefoxRules(u"windows-1251"_s);
    return ChromiumRules(u"windows-1251"_s);
}

} // namespace

class TestSearchTemplate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"de_AT"_s)); }

    void formatsDifferOnlyWhereTheySay_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expanded"); // empty with `refused` set
        QTest::addColumn<QString>("refused");
        const QString T = u"q={searchTerms}&x="_s;
        const struct {
            const char *what;
            QString text, openSearch, firefox, chromium;
        } rows[] = {
            {"count", T + u"{count}"_s, T + u"20"_s, T + u"20"_s, T + u"10"_s},
            {"optional count", T + u"{count?}"_s, T + u"20"_s, T, T},
            {"language", T + u"{language}"_s, T + u"*"_s, T + u"de-AT"_s, T + u"de-AT"_s},
            {"optional language", T + u"{language?}"_s, T + u"*"_s, T + u"de-AT"_s, T},
            {"start index", T + u"{startIndex}"_s, T + u"0"_s, T + u"1"_s, T + u"1"_s},
            {"start page", T + u"{startPage?}"_s, T + u"1"_s, T, T},
            {"input encoding", T + u"{inputEncoding}"_s, T + u"windows-1251"_s,
             T + u"windows-1251"_s, T + u"windows-1251"_s},
            {"unknown, optional", T + u"{size?}"_s, T, T, T},
            {"unknown", T + u"{size}"_s, QString(), T + u"%7Bsize%7D"_s, T + u"%7Bsize%7D"_s},
            {"Chromium's base address", T + u"{google:baseURL}"_s, QString(),
             T + u"%7Bgoogle:baseURL%7D"_s, T + u"https://www.google.com/"_s},
            {"Chromium's session data", T + u"{google:RLZ}"_s, QString(), T + u"%7Bgoogle:RLZ%7D"_s,
             T},
            {"Chromium's unescaped keyword", u"q={google:unescapedSearchTerms}"_s, QString(),
             u"q=%7Bgoogle:unescapedSearchTerms%7D"_s, u"q={searchTerms}"_s},
            {"a brace inside a parameter", u"q={a{searchTerms}"_s, u"q={a{searchTerms}"_s,
             u"q=%7Ba%7BsearchTerms%7D"_s, u"q=%7Ba%7BsearchTerms%7D"_s},
            {"unclosed", u"q={searchTerms"_s, u"q={searchTerms"_s, u"q={searchTerms"_s,
             u"q={searchTerms"_s},
        };
        for (const auto &row : rows) {
            const QString refusedName =
                row.openSearch.isNull() ? row.text.mid(row.text.lastIndexOf(u'{') + 1).chopped(1)
                                        : QString();
            QTest::addRow("OpenSearch, %s", row.what)
                << u"OpenSearch"_s << row.text << row.openSearch << refusedName;
            QTest::addRow("Firefox, %s", row.what) << u"Firefox"_s << row.text << row.firefox << "";
            QTest::addRow("Chromium, %s", row.what)
                << u"Chromium"_s << row.text << row.chromium << "";
        }
    }
    void formatsDifferOnlyWhereTheySay()
    {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QString, expanded);
        QFETCH(QString, refused);
        QString unknown;
        const std::optional<QString> result = ExpandTemplate(text, rulesNamed(format), &unknown);
        if (!refused.isEmpty()) {
            QVERIFY2(!result, qPrintable(result.value_or(QString())));
            QCOMPARE(unknown, refused);
            return;
        }
        QVERIFY2(result, qPrintable(unknown));
        QCOMPARE(*result, expanded);
    }

    void searchUrlChosen_data()
    {
        QTest::addColumn<QList<SearchUrl>>("urls");
        QTest::addColumn<QString>("missingType");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("postOnly");
        const SearchUrl html{u"text/html"_s, QString(), {}};
        const SearchUrl post{u"text/html"_s, u"POST"_s, {}};
        const SearchUrl suggestions{u"application/x-suggestions+json"_s, QString(), {}};
        const SearchUrl untyped{QString(), u"get"_s, {}};
        const SearchUrl searchForm{u"text/html; charset=UTF-8"_s, QString(), {u"searchform"_s}};
        const SearchUrl results{u"TEXT/HTML"_s, u"GET"_s, {u"suggestions"_s, u"Results"_s}};
        QTest::newRow("the first for pages") << QList{suggestions, html} << QString() << 1 << false;
        QTest::newRow("POST only") << QList{suggestions, post} << QString() << -1 << true;
        QTest::newRow("GET after POST") << QList{post, html} << QString() << 1 << false;
        QTest::newRow("no type: none for OpenSearch") << QList{untyped} << QString() << -1 << false;
        QTest::newRow("no type: pages for Firefox")
            << QList{untyped} << u"text/html"_s << 0 << false;
        QTest::newRow("a search form is no search")
            << QList{searchForm, results} << QString() << 1 << false;
        QTest::newRow("nothing") << QList<SearchUrl>() << QString() << -1 << false;
    }
    void searchUrlChosen()
    {
        QFETCH(QList<SearchUrl>, urls);
        QFETCH(QString, missingType);
        QFETCH(int, chosen);
        QFETCH(bool, postOnly);
        bool post = !postOnly;
        QCOMPARE(ChooseSearchUrl(urls, missingType, &post), chosen);
        QCOMPARE(post, postOnly);
    }

    // Firefox keeps an OpenSearch engine's search form among its Urls: the
    // engine searches with the one for results.
    void firefoxSearchFormIsNotTheAddress()
    {
        const EngineList list = ReadFirefoxSearchJson(
            "{\"engines\": [{\"_name\": \"Forms\", \"_urls\": ["
            "{\"template\": \"https://forms.example/\", \"rels\": [\"searchform\"]}, "
            "{\"template\": \"https://forms.example/find?q={searchTerms}\", \"rels\": []}]}]}");
        QVERIFY2(list.error.isEmpty(), qPrintable(list.error));
        QCOMPARE(list.engines.size(), 1);
        QVERIFY2(list.engines[0].service, qPrintable(list.engines[0].note));
        QCOMPARE(list.engines[0].service->searchAddress,
                 u"https://forms.example/find?q={searchTerms}"_s);
    }
};

QTEST_GUILESS_MAIN(TestSearchTemplate)
#include "test_search_template.moc"
