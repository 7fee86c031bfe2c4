// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// KDE's web-shortcut references, followed as KDE's URI filter follows them.
// Values show as [text] in a query and <text> elsewhere, so that each row
// states what was taken and where it went.
#include "catalogue/ownServices.h"
#include "servicefiles/shortcutReferences.h"

#include <QTest>

namespace
{

QString shown(const QString &text, bool inQuery)
{
    return inQuery ? u'[' + text + u']' : u'<' + text + u'>';
}

} // namespace

#define H "https://s.example/"

class TestShortcutReferences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void expand_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("expected");
        QTest::newRow("\\{@} is every word") << H "?q=\\{@}"
                                             << "a  b" << H "?q=[a b]";
        QTest::newRow("\\{0} is the keyword as typed") << H "?q=\\{0}"
                                                       << "a  b" << H "?q=[a  b]";
        QTest::newRow("numbered words, path and query") << H "\\{1}/?q=\\{2}"
                                                        << "pkg term" << H "<pkg>/?q=[term]";
        QTest::newRow("a word past the last is empty") << H "?a=\\{1}&b=\\{3}"
                                                       << "x y" << H "?a=[x]&b=";
        QTest::newRow("range 2-3") << H "?q=\\{2-3}"
                                   << "a b c d" << H "?q=[b c]";
        QTest::newRow("open range 2-") << H "?q=\\{2-}"
                                       << "a b c d" << H "?q=[b c d]";
        QTest::newRow("open range -2") << H "?q=\\{-2}"
                                       << "a b c d" << H "?q=[a b]";
        QTest::newRow("range past the last word stops at it") << H "?q=\\{2-9}"
                                                              << "a b c" << H "?q=[b c]";
        QTest::newRow("\\{@} takes what no reference took")
            << H "\\{1}?q=\\{@}"
            << "pkg one two" << H "<pkg>?q=[one two]";
        QTest::newRow("named reference from name=value")
            << H "?lang=\\{lang}&q=\\{@}"
            << "lang=de hund katze" << H "?lang=[de]&q=[hund katze]";
        QTest::newRow("named reference missing: the default")
            << H "?lang=\\{lang,\"en us\"}&q=\\{@}"
            << "dog" << H "?lang=[en us]&q=[dog]";
        QTest::newRow("named reference given: no default")
            << H "?lang=\\{lang,\"en\"}&q=\\{@}"
            << "lang=fr chien" << H "?lang=[fr]&q=[chien]";
        QTest::newRow("first of a list that has a value") << H "?q=\\{x,2,\"none\"}"
                                                          << "a b" << H "?q=[b]";
        QTest::newRow("an empty range gives way to the default") << H "?q=\\{3-,\"none\"}"
                                                                 << "a b" << H "?q=[none]";
        QTest::newRow("unknown reference is empty") << H "?q=\\{who}&r=\\{@}"
                                                    << "a" << H "?q=&r=[a]";
        QTest::newRow("quoted words are one word, quotes kept")
            << H "?a=\\{1}&b=\\{2}"
            << "\"new york\" map" << H "?a=[\"new york\"]&b=[map]";
        QTest::newRow("\\{0} leaves nothing for \\{@}") << H "?a=\\{0}&b=\\{@}"
                                                        << "x y" << H "?a=[x y]&b=[]";
        QTest::newRow("a fragment is no query") << H "find#\\{1}"
                                                << "a" << H "find#<a>";
        QTest::newRow("the charset reference") << H "?ie=\\{ikw_charset}&q=\\{@}"
                                               << "a" << H "?ie=[windows-1251]&q=[a]";
        QTest::newRow("a reference not closed stays") << H "?q=\\{1"
                                                      << "a" << H "?q=\\{1";
        QTest::newRow("\\@ written out counts as \\{@}") << H "?q=\\@"
                                                         << "a b" << H "?q=[a b]";
        QTest::newRow("empty keyword") << H "?q=\\{1}&r=\\{@}"
                                       << "" << H "?q=&r=[]";
    }
    void expand()
    {
        QFETCH(QString, address);
        QFETCH(QString, keyword);
        QFETCH(QString, expected);
        QCOMPARE(ExpandShortcutReferences(address, keyword, QStringLiteral("windows-1251"), shown),
                 expected);
    }

    void shortcutQueryAsAddress_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("address");
        QTest::newRow("\\{@} alone is the keyword") << "https://a.example/?q=\\{@}"
                                                    << "https://a.example/?q={searchTerms}";
        QTest::newRow("\\{0} alone is the keyword") << "https://a.example/\\{0}"
                                                    << "https://a.example/{searchTerms}";
        QTest::newRow("old \\1 is \\{@}") << "https://a.example/?q=\\1"
                                          << "https://a.example/?q={searchTerms}";
        QTest::newRow("words keep their references") << "https://a.example/\\{1}?q=\\{2-}"
                                                     << "https://a.example/\\{1}?q=\\{2-}";
        QTest::newRow("old \\1 beside a word reference") << "https://a.example/\\{2}?q=\\1"
                                                         << "https://a.example/\\{2}?q=\\{@}";
    }
    void shortcutQueryAsAddress()
    {
        QFETCH(QString, query);
        QFETCH(QString, address);
        QCOMPARE(WebShortcutAddress(query), address);
    }

    void referenceIsTheKeywordPlace()
    {
        QCOMPARE(KeywordPlaceholder(QStringLiteral("https://a.example/\\{1}?q=%s")),
                 QStringLiteral("\\{"));
        QCOMPARE(KeywordPlaceholder(QStringLiteral("https://a.example/?q=%s&r=\\{1}")),
                 QStringLiteral("%s"));
        QCOMPARE(KeywordPlaceholder(QStringLiteral("https://a.example/\\{")), QString());
        // An empty "\{}" names nothing; a reference after it still counts.
        QCOMPARE(KeywordPlaceholder(QStringLiteral("https://a.example/\\{}?q=%s")),
                 QStringLiteral("%s"));
        QCOMPARE(KeywordPlaceholder(QStringLiteral("https://a.example/\\{}/\\{2}?q=%s")),
                 QStringLiteral("\\{"));
        QCOMPARE(FirstShortcutReference(QStringLiteral("https://a.example/\\{}/\\{2}")), 22);
        QCOMPARE(FirstShortcutReference(QStringLiteral("https://a.example/\\{\\{x}")), 18);
        QCOMPARE(FirstShortcutReference(QStringLiteral("https://a.example/\\{x")), -1);
    }
};

#undef H

QTEST_GUILESS_MAIN(TestShortcutReferences)
#include "test_shortcut_references.moc"
