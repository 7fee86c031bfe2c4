// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Searches and home pages started from the main window: what the browser gets.
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"

#include "app/application.h"
#include "catalogue/catalogue.h"
#include "keywords/keywordHistory.h"
#include "launch/browser.h"

#include <QTest>

namespace
{

// The browser command as the fixture stores it: a quoted program path that contains a space, then
// one option.
const QString Browser = QStringLiteral("\"/opt/Web Browser/browser\" --new-window");
// The program path as recorded starts show it, without the quotes that Browser puts around it.
const QString BrowserProgram = QStringLiteral("/opt/Web Browser/browser");

// Collects HomeTable[c][from] through HomeTable[c][to], both ends included, so HomePages(1, 1, 13)
// gives category 1's thirteen home pages in row order.
QStringList HomePages(int c, int from, int to)
{
    QStringList pages;
    for (int n = from; n <= to; ++n)
        pages.append(QLatin1String(HomeTable[c][n]));
    return pages;
}

// Takes the final argument of each recorded start, in start order; in these launches that is the
// page or search URL after the browser's own option.
QStringList LastArguments(const QList<RecordedStart> &starts)
{
    QStringList last;
    for (const auto &start : starts)
        last.append(start.arguments.last());
    return last;
}

} // namespace

class TestLaunching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void browserFoundAtStart()
    {
        WindowFixture fixture(Browser);
        // The quotes stay on the path, and only the text after the closing quote goes to
        // BrowserArgs.
        QCOMPARE(BrowserPath, QStringLiteral("\"/opt/Web Browser/browser\""));
        QCOMPARE(BrowserArgs, QStringLiteral("--new-window"));
        QVERIFY(fixture.errors.isEmpty());
    }

    void nonTextCommandShowsErrorAndStartUpGoesOn()
    {
        // A binary-typed value for the browser command is reported through fixture.errors with an
        // empty name in the message and leaves BrowserPath empty, yet start-up goes on to show the
        // window on category 1.
        WindowFixture fixture(QStringLiteral("x"), {}, RegistryValueType::Binary);
        QCOMPARE(fixture.errors, QStringList{QStringLiteral("Invalid data type for ''")});
        QVERIFY(BrowserPath.isEmpty());
        QCOMPARE(fixture.window().CurrentType, 1);
        QVERIFY(fixture.window().isVisible());
    }

    void doubleClickOnLabelRowOpensEveryHomePage()
    {
        WindowFixture fixture(Browser);
        // Row 0 is the label row: its double click turns into one start per engine row, rows 1 to
        // 13, each with --new-window first and the home page last.
        DoubleClickRow(fixture.ui().WWWDrawGrid, 0);
        QCOMPARE(fixture.starts.size(), 13);
        QCOMPARE(LastArguments(fixture.starts), HomePages(1, 1, 13));
        for (const auto &start : fixture.starts) {
            QCOMPARE(start.program, BrowserProgram);
            QCOMPARE(start.arguments.size(), 2);
            QCOMPARE(start.arguments.first(), QStringLiteral("--new-window"));
        }
    }

    void rangeOfRowsSearchesEachWithTheNewKeyword()
    {
        WindowFixture fixture(Browser);
        fixture.window().resize(542, 500); // rows 2 to 5 in sight
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        // Clicking row 2 and then shift-clicking row 4 selects rows 2 to 4, so three searches are
        // expected, with row 2 + i giving start i.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 2).center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          grid->cellRect(1, 4).center());
        fixture.answerNextKeywordDialog(QStringLiteral("tide tables"));
        // The accepted keyword goes into slot 1 of category 1 and the s1 menu text, and its space
        // becomes a plus before it replaces SEARCH_WORD in each selected row's SearchTable
        // template.
        fixture.ui().NewKeyword2->trigger();

        QCOMPARE(KeywordTable[1][1], QStringLiteral("tide tables"));
        QCOMPARE(fixture.ui().s1->text(), QStringLiteral("&1. tide tables"));
        QCOMPARE(fixture.starts.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString expected =
                QString::fromLatin1(SearchTable[1][2 + i])
                    .replace(QLatin1String("SEARCH_WORD"), QLatin1String("tide+tables"));
            QCOMPARE(fixture.starts[i].arguments,
                     (QStringList{QStringLiteral("--new-window"), expected}));
        }
    }

    void openUrlOpensHomePagesDespiteKeyword()
    {
        // The second fixture argument is settings text giving category 3 the keyword "elections"
        // in slot 1 as its default; OpenURL1 still opens the home pages of rows 2 and 3.
        WindowFixture fixture(Browser, "[Type3]\nSearch1=elections\nDefault=1\n");
        fixture.ui().NewsButton->click();
        fixture.ui().WWWDrawGrid->selectRows(2, 3);
        fixture.ui().OpenURL1->trigger();
        QCOMPARE(LastArguments(fixture.starts), HomePages(3, 2, 3));

        // A double click in the same state searches.
        fixture.starts.clear();
        DoubleClickRow(fixture.ui().WWWDrawGrid, 1);
        QCOMPARE(fixture.starts.size(), 1);
        QVERIFY(fixture.starts[0].arguments.last().contains(QLatin1String("elections")));
    }

    void cancelledContextKeywordStartsNothing()
    {
        WindowFixture fixture(Browser, "[Type1]\nSearch1=cats\nDefault=1\n");
        // Rejecting the dialog leaves slot 1 and the default index as they were and starts no
        // browser.
        fixture.answerNextKeywordDialog(QStringLiteral("dogs"), /*accept=*/false);
        fixture.ui().NewKeyword2->trigger();
        QVERIFY(fixture.starts.isEmpty());
        QCOMPARE(KeywordTable[1][1], QStringLiteral("cats"));
        QCOMPARE(DefaultKeyword[1], 1);
    }

    void contextKeywordItemChoosesAndSearches()
    {
        WindowFixture fixture(Browser,
                              "[Type1]\nSearch1=one\nSearch2=two\nSearch3=three\nDefault=1\n");
        // Choosing popup item sn3 makes slot 3 the default, checks the matching Searches item s3
        // and searches the selected row once with "three".
        fixture.ui().WWWDrawGrid->selectRows(5, 5);
        fixture.ui().sn3->trigger();
        QCOMPARE(DefaultKeyword[1], 3);
        QVERIFY(fixture.ui().s3->isChecked());
        QCOMPARE(fixture.starts.size(), 1);
        QVERIFY(fixture.starts[0].arguments.last().contains(QLatin1String("=three")));
    }

    void keywordOutsideTheSlotsOpensHomePages()
    {
        // A default of 10 lies past the nine keyword slots, so the double click falls back to the
        // row's home page.
        WindowFixture fixture(Browser, "[Type1]\nSearch1=one\nDefault=10\n");
        fixture.ui().WWWDrawGrid->selectRows(1, 1);
        DoubleClickRow(fixture.ui().WWWDrawGrid, 1);
        QCOMPARE(LastArguments(fixture.starts), HomePages(1, 1, 1));
    }

    void noBrowserStartsNothingAndSaysNothing()
    {
        // With no browser command, neither the label-row double click nor HomePage2 records a
        // start or an error.
        WindowFixture fixture;
        DoubleClickRow(fixture.ui().WWWDrawGrid, 0);
        fixture.ui().HomePage2->trigger();
        QVERIFY(fixture.starts.isEmpty());
        QVERIFY(fixture.errors.isEmpty());
    }
};

int main(int argc, char **argv)
{
    // The Application object is built before PrepareTestApplication and the test object, and
    // QTest::qExec runs the slots with the command-line arguments.
    Application app(argc, argv);
    PrepareTestApplication();
    TestLaunching test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_launching.moc"
