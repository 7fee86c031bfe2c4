// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keywords/keywordHistory.h"

#include <QTest>

class TestKeywordHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ClearKeywordHistory(); }

    void pushPutsTextOnTopAndInUse()
    {
        DefaultKeyword[3] = 7;
        PushKeyword(3, QStringLiteral("tide tables"));
        QCOMPARE(KeywordTable[3][1], QStringLiteral("tide tables"));
        QCOMPARE(DefaultKeyword[3], 1);
        // Other categories are untouched.
        QVERIFY(KeywordTable[2][1].isEmpty());
        QCOMPARE(DefaultKeyword[2], 0);
    }

    void tenthPushDropsSlotNine()
    {
        for (int i = 1; i <= 10; ++i)
            PushKeyword(1, QStringLiteral("k%1").arg(i));
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(KeywordTable[1][n], QStringLiteral("k%1").arg(11 - n));
        QVERIFY(KeywordTable[1][0].isEmpty()); // column 0 is never used
    }

    void sameTextTwiceFillsTwoSlots()
    {
        PushKeyword(5, QStringLiteral("jazz"));
        PushKeyword(5, QStringLiteral("jazz"));
        QCOMPARE(KeywordTable[5][1], QStringLiteral("jazz"));
        QCOMPARE(KeywordTable[5][2], QStringLiteral("jazz"));
    }

    void emptyTextChangesNothing()
    {
        PushKeyword(2, QStringLiteral("cats"));
        DefaultKeyword[2] = 4;
        PushKeyword(2, QString());
        QCOMPARE(KeywordTable[2][1], QStringLiteral("cats"));
        QVERIFY(KeywordTable[2][2].isEmpty());
        QCOMPARE(DefaultKeyword[2], 4);
    }

    void keywordsKeepTheirBlanks()
    {
        PushKeyword(1, QStringLiteral("  two words  "));
        QCOMPARE(KeywordTable[1][1], QStringLiteral("  two words  "));
    }

    void lineBreaksBecomeBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("LF") << QStringLiteral("line1\nline2") << QStringLiteral("line1 line2");
        QTest::newRow("CR LF is one break")
            << QStringLiteral("line1\r\nline2") << QStringLiteral("line1 line2");
        QTest::newRow("CR") << QStringLiteral("a\rb") << QStringLiteral("a b");
        QTest::newRow("each break of several")
            << QStringLiteral("\na\n\nb\n") << QStringLiteral(" a  b ");
    }
    void lineBreaksBecomeBlanks()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        PushKeyword(3, text);
        QCOMPARE(KeywordTable[3][1], kept);
    }

    void slotInUse_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("slot");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("first slot") << 1 << 1;
        QTest::newRow("last slot") << 9 << 9;
        QTest::newRow("ten is outside the slots") << 10 << 0;
        QTest::newRow("negative is outside the slots") << -1 << 0;
        QTest::newRow("huge") << 2147483647 << 0;
    }
    void slotInUse()
    {
        QFETCH(int, stored);
        QFETCH(int, slot);
        DefaultKeyword[4] = stored;
        QCOMPARE(KeywordSlotInUse(4), slot);
    }

    void caption_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("filled slot") << 1 << QStringLiteral("jazz") << QStringLiteral("&1. jazz")
                                     << QStringLiteral("1. jazz");
        QTest::newRow("empty slot has a capital E")
            << 9 << QString() << QStringLiteral("&9. (Empty)") << QStringLiteral("9. (Empty)");
        QTest::newRow("ampersand shows as typed")
            << 2 << QStringLiteral("R&B") << QStringLiteral("&2. R&&B") << QStringLiteral("2. R&B");
        QTest::newRow("double ampersand shows as typed")
            << 3 << QStringLiteral("a&&b") << QStringLiteral("&3. a&&&&b")
            << QStringLiteral("3. a&&b");
        QTest::newRow("blanks kept")
            << 4 << QStringLiteral(" x ") << QStringLiteral("&4.  x ") << QStringLiteral("4.  x ");
    }
    void caption()
    {
        QFETCH(int, slot);
        QFETCH(QString, keyword);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        const QString text = KeywordItemCaption(slot, keyword);
        QCOMPARE(text, caption);
        // What a menu shows: every "&&" becomes "&", a lone "&" marks the access key.
        QString visible;
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
                ++i;
            visible += text.at(i);
        }
        QCOMPARE(visible, shown);
    }
};

QTEST_APPLESS_MAIN(TestKeywordHistory)
#include "test_keywordhistory.moc"
