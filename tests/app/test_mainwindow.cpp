// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the user meets it: start-up state, category switching,
// resizing and the keyword menus.
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"

#include "app/application.h"
#include "catalogue/catalogue.h"
#include "keywords/keywordHistory.h"
#include "platform/session/errorBox.h"

#include <QActionGroup>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

// Indexed by category number 1 to 6, with an empty entry at 0, so Slogans[category] needs no
// offset; each slogan is both the status panel text and the tool tip of its category button.
const char *const Slogans[] = {
    "",
    "Use this software to find your favorite pages",
    "Use this software to find beautiful images",
    "Use this software to find the latest news",
    "Use this software to find people",
    "Use this software to find music and MP3s",
    "Use this software to find powerful software",
};

// These three lists hold their controls in category order, so position i belongs to category i +
// 1, which is what Checked reports.
QList<QToolButton *> CategoryButtons(const Ui::TOVForm &f)
{
    return {f.WWWButton, f.ImagesButton, f.NewsButton, f.PeoplesButton, f.MP3Button, f.SoftButton};
}
QList<QAction *> TypeItems(const Ui::TOVForm &f)
{
    return {f.ItemPages, f.ItemImages, f.ItemNews, f.ItemPeoples, f.ItemMP3, f.ItemSoft};
}
QList<QAction *> TrayItems(const Ui::TOVForm &f)
{
    return {f.Pages1, f.Images1, f.News1, f.Peoples1, f.MP31, f.Software1};
}
// Keeps only the actions that carry a "tag" property; in both keyword menus these are the nine
// slot items the tests count.
QList<QAction *> KeywordItems(const QMenu *menu)
{
    QList<QAction *> items;
    for (QAction *item : menu->actions())
        if (item->property("tag").isValid())
            items.append(item);
    return items;
}

// Which of a set of check marks are set, as the 1-based positions.
template <typename T> QList<int> Checked(const QList<T *> &controls)
{
    // Positions are pushed as i + 1, so a result of {3} means the third control, the News one in
    // category lists.
    QList<int> on;
    for (int i = 0; i < controls.size(); ++i)
        if (controls[i]->isChecked())
            on.append(i + 1);
    return on;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startUpShowsPages()
    {
        WindowFixture fixture;
        const Ui::TOVForm &f = fixture.ui();
        // The window title and ApplicationTitle are separate strings, and both are pinned word for
        // word.
        QCOMPARE(fixture.window().windowTitle(),
                 QStringLiteral("Orvanta - Find all things with this software."));
        QCOMPARE(ApplicationTitle(),
                 QStringLiteral("Orvanta - Use this software to find your favorites pages"));
        QCOMPARE(fixture.window().CurrentType, 1);
        QCOMPARE(Checked(CategoryButtons(f)), QList<int>{1});
        QCOMPARE(Checked(TypeItems(f)), QList<int>{1});
        QCOMPARE(Checked(TrayItems(f)), QList<int>{1});
        QCOMPARE(f.SysPanel->text(), QLatin1String(Slogans[1]));
        // Category 1 has 14 rows: the label row "All Search Engines" at 0 and thirteen engines,
        // each with its HomeTable page as the description.
        QCOMPARE(f.WWWDrawGrid->rowCount(), 14);
        QCOMPARE(f.WWWDrawGrid->rowText(0), QStringLiteral("All Search Engines"));
        QCOMPARE(f.WWWDrawGrid->rowText(13), u"Euroseek"_s);
        QCOMPARE(f.WWWDrawGrid->rowDescription(13), QLatin1String(HomeTable[1][13]));
        QCOMPARE(f.WWWDrawGrid->selectionTop(), 0);
        QCOMPARE(f.WWWDrawGrid->selectionBottom(), 0);
        // QTRY_COMPARE polls while events are processed, so focus may reach the grid after
        // construction returns.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.WWWDrawGrid));
        QVERIFY(f.StatusBar->currentMessage().isEmpty());
        QVERIFY(f.SysPanel->isVisible());
        QVERIFY(fixture.errors.isEmpty());
    }

    void componentsKeepTheirNames()
    {
        WindowFixture fixture;
        // Each component is looked up by objectName, and a missing one fails with its name as the
        // message.
        for (const char *name :
             {"CoolBar", "MenuTBar", "ToolBar", "SysPanel", "WWWPanel", "WWWDrawGrid", "StatusBar",
              "MainMenu", "ItemPopupMenu", "TrayPopupMenu"})
            QVERIFY2(fixture.window().findChild<QObject *>(QLatin1String(name)), name);
        const QStringList hints = {QLatin1String(Slogans[1]), QLatin1String(Slogans[2]),
                                   QLatin1String(Slogans[3]), QLatin1String(Slogans[4]),
                                   QLatin1String(Slogans[5]), QLatin1String(Slogans[6])};
        const auto buttons = CategoryButtons(fixture.ui());
        // Each button's tag equals its category number, its tool tip is that category's slogan,
        // and all six are 40 x 38 with an icon.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(buttons[i]->toolTip(), hints[i]);
            QCOMPARE(buttons[i]->property("tag").toInt(), i + 1);
            QCOMPARE(buttons[i]->size(), QSize(40, 38));
            QVERIFY(!buttons[i]->icon().isNull());
        }
    }

    void switchCategory_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("control");
        const char *const names[] = {"", "Pages", "Images", "News", "Peoples", "MP3", "Software"};
        // Six categories times three controls give 18 data rows, named like "News by tray item".
        for (int c = 1; c <= 6; ++c)
            for (const char *control : {"tool button", "Type item", "tray item"})
                QTest::addRow("%s by %s", names[c], control) << c << QString::fromLatin1(control);
    }
    void switchCategory()
    {
        QFETCH(int, category);
        QFETCH(QString, control);
        WindowFixture fixture;
        const Ui::TOVForm &f = fixture.ui();
        // Start elsewhere, so that every row really switches.
        f.SoftButton->click();
        // Software is the starting category, so for the Software row the test first moves to
        // Pages.
        if (category == 6)
            f.WWWButton->click();

        // The control string picks the list, and category - 1 turns the 1-based category into its
        // index there.
        if (control == QLatin1String("tool button"))
            QTest::mouseClick(CategoryButtons(f)[category - 1], Qt::LeftButton);
        else if (control == QLatin1String("Type item"))
            TypeItems(f)[category - 1]->trigger();
        else
            TrayItems(f)[category - 1]->trigger();

        QCOMPARE(fixture.window().CurrentType, category);
        QCOMPARE(Checked(CategoryButtons(f)), QList<int>{category});
        QCOMPARE(Checked(TypeItems(f)), QList<int>{category});
        QCOMPARE(Checked(TrayItems(f)), QList<int>{category});
        QCOMPARE(f.SysPanel->text(), QLatin1String(Slogans[category]));
        // CategoryRowCount is indexed by category number, like Slogans.
        QCOMPARE(f.WWWDrawGrid->rowCount(), CategoryRowCount[category]);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.WWWDrawGrid));
    }

    void checkedTypeItemStaysChecked()
    {
        WindowFixture fixture;
        const Ui::TOVForm &f = fixture.ui();
        // Triggering the current News item a second time must leave it checked rather than toggle
        // it off.
        f.ItemNews->trigger();
        f.WWWDrawGrid->selectRows(2, 5);
        f.ItemNews->trigger();
        QCOMPARE(Checked(TypeItems(f)), QList<int>{3});
        QCOMPARE(fixture.window().CurrentType, 3);
        // The same row count: the selection stays.
        QCOMPARE(f.WWWDrawGrid->selectionTop(), 2);
        QCOMPARE(f.WWWDrawGrid->selectionBottom(), 5);
    }

    void switchingRowCountsCollapsesSelection()
    {
        WindowFixture fixture;
        const Ui::TOVForm &f = fixture.ui();
        // News has only 8 rows, so a selection on row 12 collapses to the last row, 7.
        f.WWWDrawGrid->selectRows(12, 12);
        f.NewsButton->click(); // 8 rows
        QCOMPARE(f.WWWDrawGrid->selectionTop(), 7);
        QCOMPARE(f.WWWDrawGrid->selectionBottom(), 7);
    }

    void canResize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("allowed");
        // The limits are 400 wide and 200 high, both inclusive: 399 or 199 is refused, while 400 x
        // 200 passes.
        QTest::newRow("width 399 refused") << 399 << 340 << false;
        QTest::newRow("height 199 refused") << 550 << 199 << false;
        QTest::newRow("400 x 200 allowed") << 400 << 200 << true;
        QTest::newRow("laid-out size allowed") << 550 << 340 << true;
    }
    void canResize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, allowed);
        WindowFixture fixture;
        int w = width, h = height;
        // resize starts as the opposite of the expected answer, so the comparison proves
        // FormCanResize wrote it.
        bool resize = !allowed;
        fixture.window().FormCanResize(&fixture.window(), w, h, resize);
        QCOMPARE(resize, allowed);
        QCOMPARE(w, width); // the proposal is not clamped
        QCOMPARE(h, height);
    }

    void resizeSetsTextColumn_data()
    {
        QTest::addColumn<int>("outerWidth");
        QTest::addColumn<int>("column");
        // The text column is the outer width minus 135: 550 gives 415, 400 gives 265 and 700 gives
        // 565, while column 0 stays 101.
        QTest::newRow("550") << 550 << 415;
        QTest::newRow("400") << 400 << 265;
        QTest::newRow("700") << 700 << 565;
    }
    void resizeSetsTextColumn()
    {
        QFETCH(int, outerWidth);
        QFETCH(int, column);
        WindowFixture fixture;
        TOVForm &w = fixture.window();
        // resize takes the inner size, so the frame's extra width is taken off to reach the
        // requested outer width.
        const int frame = w.frameGeometry().width() - w.width();
        w.resize(outerWidth - frame, 340);
        QTRY_COMPARE(w.frameGeometry().width(), outerWidth);
        QCOMPARE(fixture.ui().WWWDrawGrid->columnWidth(1), column);
        QCOMPARE(fixture.ui().WWWDrawGrid->columnWidth(0), 101);
    }

    void opensWhereItWasLaidOut()
    {
        WindowFixture fixture;
        // The frame opens at 192, 107, the same place the KeptInside rows use for the laid-out
        // rectangle.
        QCOMPARE(fixture.window().frameGeometry().topLeft(), QPoint(192, 107));
    }

    // On a screen smaller than the laid-out place, the window stays inside the
    // screen's available area.
    void keptInsideTheScreen_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("kept");
        QTest::newRow("room enough: where it was laid out")
            << QRect(192, 107, 550, 340) << QRect(0, 0, 1280, 1024) << QRect(192, 107, 550, 340);
        // At 192, 107 a 550 x 340 frame would end at 742, 447; inside 640 x 376 it moves to touch
        // the right and bottom edges: 640 - 550 = 90 and 376 - 340 = 36.
        QTest::newRow("scale 2 on a 1280 x 800 screen, panel below")
            << QRect(192, 107, 550, 340) << QRect(0, 0, 640, 376) << QRect(90, 36, 550, 340);
        // When the area is smaller on both sides, the rectangle shrinks to the available 480 x 300
        // and sits at its corner.
        QTest::newRow("a screen smaller than the window: made smaller")
            << QRect(192, 107, 550, 340) << QRect(0, 0, 480, 300) << QRect(0, 0, 480, 300);
        // The 400 x 200 minimum wins over a 320 x 180 area, so the rectangle sits at the area's
        // top-left, 0, 24, and hangs over it.
        QTest::newRow("never below the smallest size")
            << QRect(192, 107, 550, 340) << QRect(0, 24, 320, 180) << QRect(0, 24, 400, 200);
        // Only the left edge is outside, so only x moves, to the panel's right edge at 48, and y
        // stays 107.
        QTest::newRow("a panel at the left")
            << QRect(10, 107, 550, 340) << QRect(48, 0, 1232, 800) << QRect(48, 107, 550, 340);
    }
    void keptInsideTheScreen()
    {
        QFETCH(QRect, outer);
        QFETCH(QRect, available);
        QFETCH(QRect, kept);
        QCOMPARE(KeptInside(outer, available, QSize(400, 200)), kept);
    }

    void smallestOuterSizeIs400By200()
    {
        WindowFixture fixture;
        TOVForm &w = fixture.window();
        // Asking for 1 x 1 stops at the outer minimum of 400 x 200, where the text column is 400 -
        // 135 = 265.
        w.resize(1, 1);
        QTRY_COMPARE(w.frameGeometry().size(), QSize(400, 200));
        QCOMPARE(fixture.ui().WWWDrawGrid->columnWidth(1), 265);
    }

    void keywordMenusFollowTheHistory()
    {
        WindowFixture fixture;
        const Ui::TOVForm &f = fixture.ui();
        const QList<QAction *> searches = KeywordItems(f.Searches1);
        const QList<QAction *> popup = KeywordItems(f.ItemPopupMenu);
        // Each menu has nine slots, all empty at first, and the Searches items start disabled.
        QCOMPARE(searches.size(), 9);
        QCOMPARE(popup.size(), 9);
        for (int n = 1; n <= 9; ++n) {
            QCOMPARE(searches[n - 1]->text(), QStringLiteral("&%1. (Empty)").arg(n));
            QVERIFY(!searches[n - 1]->isEnabled());
            QCOMPARE(popup[n - 1]->text(), QStringLiteral("&%1. (Empty)").arg(n));
        }

        // Each new keyword takes slot 1 and pushes the older ones down, so after three entries
        // "R&B" is first and "tide tables" third; the ampersand is doubled in the menu text so it
        // is not read as a mnemonic.
        for (const char *keyword : {"tide tables", "weather radar", "R&B"}) {
            fixture.answerNextKeywordDialog(QLatin1String(keyword));
            f.NewKeyword1->trigger();
        }
        QCOMPARE(f.s1->text(), QStringLiteral("&1. R&&B"));
        QCOMPARE(f.s3->text(), QStringLiteral("&3. tide tables"));
        QCOMPARE(f.sn2->text(), QStringLiteral("&2. weather radar"));
        // Slots holding a keyword are enabled, while slot 4, still empty, is not.
        QVERIFY(f.s3->isEnabled() && f.sn3->isEnabled() && !f.s4->isEnabled());
        QCOMPARE(Checked(searches), QList<int>{1});
        QCOMPARE(Checked(popup), QList<int>{1});
        QVERIFY(fixture.starts.isEmpty()); // the Searches menu starts no search

        // Choosing s3 makes slot 3 the default and moves the mark in both menus without starting a
        // search.
        f.s3->trigger();
        QCOMPARE(DefaultKeyword[1], 3);
        QCOMPARE(Checked(searches), QList<int>{3});
        QCOMPARE(Checked(popup), QList<int>{3});
        QVERIFY(fixture.starts.isEmpty());

        // Another category has its own, empty history; no mark stays behind.
        f.ImagesButton->click();
        QCOMPARE(f.s1->text(), QStringLiteral("&1. (Empty)"));
        QVERIFY(Checked(searches).isEmpty());
        QVERIFY(Checked(popup).isEmpty());
        // Going back to Pages brings back its history and its mark on slot 3.
        f.WWWButton->click();
        QCOMPARE(f.s3->text(), QStringLiteral("&3. tide tables"));
        QCOMPARE(Checked(searches), QList<int>{3});
        QCOMPARE(Checked(popup), QList<int>{3});
    }

    void cancelledKeywordChangesNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Searches menu") << QStringLiteral("NewKeyword1");
        QTest::newRow("tray menu") << QStringLiteral("NewKeyword3");
    }
    void cancelledKeywordChangesNothing()
    {
        QFETCH(QString, item);
        WindowFixture fixture;
        fixture.answerNextKeywordDialog(QStringLiteral("jazz"), /*accept=*/false);
        // The action is found by the objectName in the data row; with the dialog rejected, slot 1
        // stays empty and the default stays 0.
        fixture.window().findChild<QAction *>(item)->trigger();
        QVERIFY(KeywordTable[1][1].isEmpty());
        QCOMPARE(DefaultKeyword[1], 0);
        QCOMPARE(fixture.ui().s1->text(), QStringLiteral("&1. (Empty)"));
    }

    void keywordInUseOnEmptySlotIsMarked()
    {
        // Pages' default of 4 points at an empty slot whose items are still checked while s4 stays
        // disabled; Images' default of 10 lies beyond the nine slots.
        WindowFixture fixture(QString(), "[Type1]\nSearch1=cats\nDefault=4\n[Type2]\nDefault=10\n");
        const Ui::TOVForm &f = fixture.ui();
        QVERIFY(f.s4->isChecked() && f.sn4->isChecked());
        QVERIFY(!f.s4->isEnabled());
        QCOMPARE(f.s4->text(), QStringLiteral("&4. (Empty)"));
        f.ImagesButton->click(); // outside the slots: no mark
        QVERIFY(Checked(KeywordItems(f.Searches1)).isEmpty());
        QVERIFY(Checked(KeywordItems(f.ItemPopupMenu)).isEmpty());
    }

    void rightClickKeepsSelectionAndOpensMenu()
    {
        WindowFixture fixture;
        fixture.window().resize(542, 500); // rows 2 to 5 in sight
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 2).center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          grid->cellRect(1, 5).center());
        // A right press on row 3, inside the selection, opens ItemPopupMenu; the menu is closed
        // before the selection is read, and rows 2 to 5 must still be selected.
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, grid->cellRect(1, 3).center());
        QTRY_VERIFY(fixture.ui().ItemPopupMenu->isVisible());
        fixture.ui().ItemPopupMenu->close();
        QCOMPARE(grid->selectionTop(), 2);
        QCOMPARE(grid->selectionBottom(), 5);
    }

    void menuBarShowsTheFiveMenus()
    {
        WindowFixture fixture;
        // The menu bar is a toolbar with one button per menu, and the captions must come in this
        // order.
        const QList<QToolButton *> buttons = fixture.ui().MenuTBar->buttons();
        QStringList captions;
        for (const QToolButton *button : buttons)
            captions.append(button->text());
        QCOMPARE(captions, (QStringList{QStringLiteral("&Options"), QStringLiteral("&Type"),
                                        QStringLiteral("&Searches"), QStringLiteral("&WWW"),
                                        QStringLiteral("&Help")}));
    }
};

int main(int argc, char **argv)
{
    // As in the other test programs, the Application object exists before the test setup and the
    // QTest::qExec run.
    Application app(argc, argv);
    PrepareTestApplication();
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_mainwindow.moc"
