// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keywords/keywordMerge.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// "c b a" with slot 2 in use: nine slots, the named ones first.
KeywordHistory History(const QString &words, int inUse)
{
    KeywordHistory history;
    history.slots = words.split(u' ', Qt::SkipEmptyParts);
    history.slots.resize(9);
    history.inUse = inUse;
    return history;
}

} // namespace

class TestKeywordMerge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void merge_data()
    {
        QTest::addColumn<KeywordHistory>("loaded");
        QTest::addColumn<KeywordHistory>("mine");
        QTest::addColumn<KeywordHistory>("onFile");
        QTest::addColumn<KeywordHistory>("merged");

        const KeywordHistory base = History(u"b a"_s, 2);
        QTest::newRow("nothing changed here: the file's history stays")
            << base << base << History(u"x b a"_s, 1) << History(u"x b a"_s, 1);
        QTest::newRow("only this copy pushed")
            << base << History(u"m b a"_s, 1) << base << History(u"m b a"_s, 1);
        QTest::newRow("both pushed: both keywords kept, this copy's on top")
            << base << History(u"m b a"_s, 1) << History(u"x y b a"_s, 1)
            << History(u"m x y b a"_s, 1);
        QTest::newRow("this copy chose an older keyword while the other pushed")
            << base << History(u"b a"_s, 1) << History(u"x b a"_s, 1) << History(u"x b a"_s, 2);
        QTest::newRow("the other copy chose, this copy pushed")
            << base << History(u"m b a"_s, 1) << History(u"b a"_s, 1) << History(u"m b a"_s, 1);
        QTest::newRow("the other copy chose and nothing else changed here but a choice")
            << History(u"b a"_s, 0) << History(u"b a"_s, 2) << History(u"b a"_s, 1)
            << History(u"b a"_s, 2);
        QTest::newRow("full histories: the oldest drop out of slot 9")
            << History(u"1 2 3 4 5 6 7 8 9"_s, 9) << History(u"m 1 2 3 4 5 6 7 8"_s, 1)
            << History(u"x 1 2 3 4 5 6 7 8"_s, 1) << History(u"m x 1 2 3 4 5 6 7"_s, 1);
        QTest::newRow("a keyword in use that dropped out leaves slot 1 in use")
            << History(u"1 2 3 4 5 6 7 8 9"_s, 1) << History(u"1 2 3 4 5 6 7 8 9"_s, 9)
            << History(u"x 1 2 3 4 5 6 7 8"_s, 1) << History(u"x 1 2 3 4 5 6 7 8"_s, 1);
        QTest::newRow("the same text pushed by both stays twice")
            << base << History(u"k b a"_s, 1) << History(u"k b a"_s, 1) << History(u"k b a"_s, 1);
        QTest::newRow("a file edited by hand keeps its lines below this copy's new ones")
            << base << History(u"m b a"_s, 1) << History(u"q r"_s, 2) << History(u"m q r"_s, 1);
    }

    void merge()
    {
        QFETCH(KeywordHistory, loaded);
        QFETCH(KeywordHistory, mine);
        QFETCH(KeywordHistory, onFile);
        QFETCH(KeywordHistory, merged);
        const KeywordHistory result = MergeKeywordHistory(loaded, mine, onFile);
        QCOMPARE(result.slots, merged.slots);
        QCOMPARE(result.inUse, merged.inUse);
    }
};

QTEST_APPLESS_MAIN(TestKeywordMerge)
#include "test_keywordmerge.moc"
