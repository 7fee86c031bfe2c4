// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as assistive technology reads it and as a keyboard works it:
// roles and names through Qt's accessibility interfaces, the rows' actions and
// selection, Return and the menu key on the grid.
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"
#include "ui_TServiceForm.h"
#include "ui_TServicesForm.h"

#include "app/application.h"
#include "catalogue/catalogue.h"
#include "catalogue/ownServices.h"
#include "catalogue/serviceNames.h"
#include "keywords/keywordHistory.h"
#include "launch/browser.h"
#include "platform/widgets/accessibleRoles.h"
#include "platform/widgets/menuToolBar.h"
#include "servicefiles/servicesForm.h"
#include "tests/support/ownServiceBuilder.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

const QString Browser = u"\"/opt/Web Browser/browser\" --new-window"_s;

QAccessibleInterface *Iface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QStringList ChildNames(QAccessibleInterface *iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

QList<QAccessible::Role> ChildRoles(QAccessibleInterface *iface)
{
    QList<QAccessible::Role> roles;
    for (int i = 0; i < iface->childCount(); ++i)
        roles << iface->child(i)->role();
    return roles;
}

QStringList LastArguments(const QList<RecordedStart> &starts)
{
    QStringList last;
    for (const auto &start : starts)
        last.append(start.arguments.last());
    return last;
}

// The events assistive technology is told of while the recorder lives.
struct EventRecorder {
    struct Event {
        QAccessible::Event type;
        QObject *object;
        int child;
    };
    QList<Event> events;
    ScopedOverride<AnnouncementRecorder> guard =
        RecordAnnouncements([this](QAccessibleEvent *event) {
            events.append({event->type(), event->object(), event->child()});
        });

    QList<int> children(QAccessible::Event type, QObject *object) const
    {
        QList<int> found;
        for (const Event &e : events)
            if (e.type == type && e.object == object)
                found << e.child;
        return found;
    }
};

// Runs `check` once a popup menu has opened, then closes it; gives up after
// five seconds.
void WhenMenuOpens(const std::function<void(QMenu *)> &check)
{
    auto *poll = new QTimer;
    auto *tries = new int(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, check] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu && ++*tries < 500)
            return;
        poll->stop();
        poll->deleteLater();
        delete tries;
        check(menu);
        if (menu)
            menu->close();
    });
    poll->start(10);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ClearOwnServices(); }
    void cleanup() { ClearOwnServices(); }

    void mainWindowIsAWindowWithItsTitle()
    {
        WindowFixture fixture;
        QAccessibleInterface *window = Iface(&fixture.window());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name),
                 u"Orvanta - Find all things with this software."_s);
        // Its parts, without the bands and frames drawn around them.
        const Ui::TOVForm &f = fixture.ui();
        QList<QObject *> parts;
        for (int i = 0; i < window->childCount(); ++i)
            parts << window->child(i)->object();
        QCOMPARE(parts,
                 (QList<QObject *>{f.MenuTBar, f.ToolBar, f.SysPanel, f.WWWDrawGrid, f.StatusBar}));
        for (int i = 0; i < window->childCount(); ++i) {
            QCOMPARE(window->child(i)->parent()->object(), &fixture.window());
            QCOMPARE(window->indexOfChild(window->child(i)), i);
        }
    }

    void gridHasNoUnnamedFrameAroundIt()
    {
        WindowFixture fixture;
        QAccessibleInterface *grid = Iface(fixture.ui().WWWDrawGrid);
        QCOMPARE(grid->role(), QAccessible::List);
        QCOMPARE(grid->text(QAccessible::Name), u"Search engines"_s);
        QCOMPARE(grid->parent()->object(), &fixture.window());
        for (QAccessibleInterface *up = grid->parent(); up; up = up->parent())
            QVERIFY(up->role() != QAccessible::Border);
    }

    void menuBandIsAMenuBarOfMenus()
    {
        WindowFixture fixture;
        QAccessibleInterface *band = Iface(fixture.ui().MenuTBar);
        QCOMPARE(band->role(), QAccessible::MenuBar);
        QCOMPARE(ChildNames(band),
                 (QStringList{u"Options"_s, u"Type"_s, u"Searches"_s, u"WWW"_s, u"Help"_s}));
        const QStringList keys = {u"Alt+O"_s, u"Alt+T"_s, u"Alt+S"_s, u"Alt+W"_s, u"Alt+H"_s};
        for (int i = 0; i < band->childCount(); ++i) {
            QAccessibleInterface *item = band->child(i);
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QVERIFY(item->state().hasPopup);
            QCOMPARE(item->text(QAccessible::Accelerator), keys[i]);
            QVERIFY(item->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::showMenuAction()));
        }
        // The action drops the menu, its first item lit.
        QString lit;
        WhenMenuOpens([&](QMenu *menu) {
            if (menu && menu->activeAction())
                lit = menu->activeAction()->text();
        });
        band->child(1)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_COMPARE(lit, u"&Pages"_s);
    }

    void keyboardGoesFromMenuToMenu()
    {
        WindowFixture fixture;
        MenuToolBar *band = fixture.ui().MenuTBar;
        // Options, then Right to Type, then Left twice: back to Options and
        // round to Help, where Escape closes it.
        QStringList opened;
        QMenu *last = nullptr;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || menu == last || !menu->activeAction())
                return;
            last = menu;
            opened << menu->title();
            const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Escape};
            if (opened.size() <= 4)
                QTest::keyClick(menu, keys[opened.size() - 1]);
            // The same menu may come again: Options twice.
            if (opened.size() == 2)
                last = nullptr;
        });
        poll.start(10);
        band->openMenu(0);
        QTRY_COMPARE(opened, (QStringList{u"&Options"_s, u"&Type"_s, u"&Options"_s, u"&Help"_s}));
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Once the menus have closed, a screen reader hears where the keyboard
    // is again: the grid's current row; not between two menus (Right).
    void focusIsToldBackOnceTheMenusClose()
    {
        WindowFixture fixture;
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        QTRY_VERIFY(grid->hasFocus());
        grid->selectRows(2, 2);
        EventRecorder recorder;
        QStringList opened;
        QList<int> toldWhileOpen;
        QMenu *last = nullptr;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            // Keys once the menu has the keyboard: offscreen, a shown menu
            // becomes the focus window a moment later, and a menu closed
            // before would take the keyboard from the main window then.
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || menu == last || !menu->activeAction() ||
                QGuiApplication::focusWindow() != menu->windowHandle())
                return;
            last = menu;
            opened << menu->title();
            toldWhileOpen += recorder.children(QAccessible::Focus, grid);
            QTest::keyClick(menu, opened.size() == 1 ? Qt::Key_Right : Qt::Key_Escape);
        });
        poll.start(10);
        fixture.ui().MenuTBar->openMenu(0);
        QTRY_COMPARE(opened, (QStringList{u"&Options"_s, u"&Type"_s}));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(toldWhileOpen, QList<int>{});
        QCOMPARE(recorder.children(QAccessible::Focus, grid), QList<int>{2});
    }

    // Whenever the grid gains the focus (at start, from a dialog), a screen
    // reader is told the row the keyboard is on, after Qt has told it of the
    // list; once a popup menu gives the focus back, its opener tells.
    void gridGainingTheFocusTellsItsRow()
    {
        WindowFixture fixture;
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        QTRY_VERIFY(grid->hasFocus());
        grid->selectRows(3, 3);
        EventRecorder recorder;
        grid->clearFocus();
        grid->setFocus(Qt::ActiveWindowFocusReason);
        QCOMPARE(recorder.children(QAccessible::Focus, grid), QList<int>{});
        QTRY_COMPARE(recorder.children(QAccessible::Focus, grid), QList<int>{3});
        grid->clearFocus();
        grid->setFocus(Qt::PopupFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(recorder.children(QAccessible::Focus, grid), QList<int>{3});
        QVERIFY(Iface(grid)->child(3)->state().focused);
    }

    // Shift with an arrow key moves the anchor row: that row joins the
    // selection and is the one a screen reader is told has the focus, with
    // the count of selected rows in its description. The drawing keeps the
    // current row where it was.
    void rowJoiningTheSelectionIsTold()
    {
        WindowFixture fixture;
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        QTRY_VERIFY(grid->hasFocus());
        grid->selectRows(2, 2);
        QAccessibleInterface *iface = Iface(grid);
        QCOMPARE(iface->child(2)->text(QAccessible::Description), u"http://www.google.com/"_s);
        EventRecorder recorder;
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(grid->currentRow(), 2);
        QCOMPARE(recorder.children(QAccessible::Focus, grid), QList<int>{3});
        QCOMPARE(recorder.children(QAccessible::SelectionAdd, grid), QList<int>{3});
        QCOMPARE(recorder.children(QAccessible::DescriptionChanged, grid), (QList<int>{2, 3}));
        QCOMPARE(iface->focusChild(), iface->child(3));
        QVERIFY(iface->child(3)->state().focused);
        QVERIFY(!iface->child(2)->state().focused);
        QCOMPARE(iface->child(3)->text(QAccessible::Name), u"GO Infoseek"_s);
        QCOMPARE(iface->child(3)->text(QAccessible::Description),
                 u"2 selected, http://www.go.com/"_s);
        QCOMPARE(iface->child(2)->text(QAccessible::Description),
                 u"2 selected, http://www.google.com/"_s);
        // A row outside the selection says no count (this one, that its search closed).
        QCOMPARE(iface->child(4)->text(QAccessible::Description),
                 u"AltaVista: this search closed in 2013"_s);

        // Back to one row: the count goes.
        recorder.events.clear();
        QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(recorder.children(QAccessible::Focus, grid), QList<int>{2});
        QCOMPARE(recorder.children(QAccessible::DescriptionChanged, grid), (QList<int>{2, 3}));
        QCOMPARE(iface->child(2)->text(QAccessible::Description), u"http://www.google.com/"_s);
    }

    // Qt's bridge passes no model reset on: a screen reader that keeps names
    // is told of each row whose name changed.
    void rowsWhoseNameChangedAreTold()
    {
        WindowFixture fixture;
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        EventRecorder recorder;
        fixture.ui().ImagesButton->click();
        QCOMPARE(recorder.children(QAccessible::NameChanged, grid),
                 (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        recorder.events.clear();
        SetOwnServices(2, {Service(u"Tide Pictures", u"https://tides.example/",
                                   u"https://tides.example/find?q={searchTerms}")});
        fixture.window().RefreshServiceRows();
        QCOMPARE(recorder.children(QAccessible::NameChanged, grid), QList<int>{9});
        QCOMPARE(Iface(grid)->child(9)->text(QAccessible::Name), u"Tide Pictures"_s);
    }

    void gridDescriptionNamesTheKeys()
    {
        WindowFixture fixture;
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        QCOMPARE(Iface(grid)->text(QAccessible::Description),
                 u"Choose a search engine and press Return to search it, or the menu key for "
                 u"content help"_s);
        // The hint the mouse shows stays as it is.
        QCOMPARE(grid->toolTip(), u"Choose a search engine and press left mouse button twice or "
                                  u"right mouse button for content help"_s);
    }

    void categoryButtonsAreOneOfSixChoices()
    {
        WindowFixture fixture;
        QAccessibleInterface *group = Iface(fixture.ui().ToolBar);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), u"Category"_s);
        QCOMPARE(ChildNames(group), (QStringList{u"Pages"_s, u"Images"_s, u"News"_s, u"Peoples"_s,
                                                 u"MP3"_s, u"Software"_s}));
        QCOMPARE(ChildRoles(group), QList<QAccessible::Role>(6, QAccessible::RadioButton));
        QVERIFY(group->child(0)->state().checked);
        QVERIFY(!group->child(2)->state().checked);
        QCOMPARE(group->child(2)->text(QAccessible::Description),
                 u"Use this software to find the latest news"_s);

        group->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(fixture.window().CurrentType, 3);
        QVERIFY(group->child(2)->state().checked);
        QVERIFY(!group->child(0)->state().checked);
    }

    void rowsSayWhatTheyAre()
    {
        WindowFixture fixture;
        SetOwnServices(1, {Service(u"Tide Tables", u"https://tides.example/",
                                   u"https://tides.example/find?q={searchTerms}")});
        fixture.window().RefreshServiceRows();
        QAccessibleInterface *grid = Iface(fixture.ui().WWWDrawGrid);
        QCOMPARE(grid->childCount(), 15);
        QCOMPARE(grid->child(0)->text(QAccessible::Name), u"All Search Engines"_s);
        QCOMPARE(grid->child(1)->text(QAccessible::Name), u"Yahoo!"_s);
        QCOMPARE(grid->child(1)->text(QAccessible::Description), u"http://www.yahoo.com/"_s);
        QCOMPARE(grid->child(1)->role(), QAccessible::ListItem);
        QCOMPARE(grid->child(14)->text(QAccessible::Name), u"Tide Tables"_s);
        QCOMPARE(grid->child(14)->text(QAccessible::Description), u"https://tides.example/"_s);

        // Another category: other rows, with their names.
        fixture.ui().NewsButton->click();
        QCOMPARE(grid->childCount(), CategoryRowCount[3]);
        QCOMPARE(grid->child(0)->text(QAccessible::Name), u"All News Engines"_s);
        QCOMPARE(grid->child(5)->text(QAccessible::Name), u"BBC News"_s);
    }

    void everyBuiltInServiceHasAName()
    {
        for (int c = 1; c <= CategoryCount; ++c)
            for (int n = 1; n < CategoryRowCount[c]; ++n)
                QVERIFY2(!BuiltInServiceName(c, n).isEmpty(), qPrintable(u"%1 %2"_s.arg(c).arg(n)));
    }

    void returnSearchesAsADoubleClick_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void returnSearchesAsADoubleClick()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        WindowFixture fixture(Browser);
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        QTRY_VERIFY(grid->hasFocus());
        // Down twice, Shift+Down: rows 2 to 3, no keyword: their home pages.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(LastArguments(fixture.starts),
                 (QStringList{QLatin1String(HomeTable[1][2]), QLatin1String(HomeTable[1][3])}));

        // With a keyword in use, the search.
        fixture.starts.clear();
        PushKeyword(1, u"tide"_s);
        QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(fixture.starts.size(), 2);
        QVERIFY(fixture.starts[0].arguments.last().contains(u"tide"_s));
        // Ctrl+Return is not Return.
        fixture.starts.clear();
        QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(fixture.starts.isEmpty());
    }

    void activateActionSearchesTheRow()
    {
        WindowFixture fixture(Browser);
        QAccessibleInterface *row = Iface(fixture.ui().WWWDrawGrid)->child(4);
        QAccessibleActionInterface *actions = row->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().first(), u"activate"_s);
        QCOMPARE(actions->keyBindingsForAction(u"activate"_s), QStringList{u"Return"_s});
        actions->doAction(u"activate"_s);
        QTRY_COMPARE(LastArguments(fixture.starts), QStringList{QLatin1String(HomeTable[1][4])});
        QVERIFY(row->state().selected);
    }

    void selectionIsReadAndChangedAsOneRange()
    {
        WindowFixture fixture;
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        QAccessibleInterface *iface = Iface(grid);
        QAccessibleTableInterface *table = iface->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->selectedRows(), QList<int>{0});
        QVERIFY(iface->state().multiSelectable);

        EventRecorder recorder;
        grid->selectRows(2, 5);
        QCOMPARE(table->selectedRowCount(), 4);
        QCOMPARE(table->selectedRows(), (QList<int>{2, 3, 4, 5}));
        QVERIFY(iface->child(3)->state().selected);
        QVERIFY(!iface->child(6)->state().selected);
        QCOMPARE(iface->child(3)->tableCellInterface()->rowIndex(), 3);
        QCOMPARE(recorder.children(QAccessible::SelectionRemove, grid), QList<int>{0});
        QCOMPARE(recorder.children(QAccessible::SelectionAdd, grid), (QList<int>{2, 3, 4, 5}));
        QCOMPARE(recorder.children(QAccessible::SelectionWithin, grid).size(), 1);

        // Added rows extend the range; only its ends can leave it.
        QVERIFY(table->selectRow(8));
        QCOMPARE(table->selectedRows(), (QList<int>{2, 3, 4, 5, 6, 7, 8}));
        QVERIFY(!table->unselectRow(5));
        QVERIFY(table->unselectRow(8));
        QVERIFY(table->unselectRow(2));
        QCOMPARE(table->selectedRows(), (QList<int>{3, 4, 5, 6, 7}));
        QCOMPARE(grid->currentRow(), 3);
        QVERIFY(!table->selectColumn(0));
    }

    void menuKeyAndShiftF10OpenTheContextMenuAtTheCurrentRow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Shift+F10") << u"shift+f10"_s;
        QTest::newRow("menu key") << u"menu key"_s;
        QTest::newRow("the row's showMenu action") << u"action"_s;
    }
    void menuKeyAndShiftF10OpenTheContextMenuAtTheCurrentRow()
    {
        QFETCH(QString, how);
        WindowFixture fixture(Browser);
        const Ui::TOVForm &f = fixture.ui();
        DrawGrid *grid = f.WWWDrawGrid;
        QTRY_VERIFY(grid->hasFocus());
        grid->selectRows(3, 3);
        QPoint at;
        QStringList items;
        QString lit;
        WhenMenuOpens([&](QMenu *menu) {
            if (!menu)
                return;
            at = menu->pos();
            if (menu->activeAction())
                lit = menu->activeAction()->text();
            for (QAction *item : menu->actions())
                if (!item->isSeparator())
                    items << item->text();
        });
        if (how == u"shift+f10"_s) {
            QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
        } else if (how == u"menu key"_s) {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QApplication::sendEvent(grid, &event);
        } else {
            Iface(grid)->child(3)->actionInterface()->doAction(
                QAccessibleActionInterface::showMenuAction());
        }
        QTRY_VERIFY(!items.isEmpty());
        QCOMPARE(items.mid(0, 2), (QStringList{u"&New Keyword"_s, u"&Open URL"_s}));
        QCOMPARE(items.size(), 11);
        // Opened from the keyboard, with its first item lit.
        QCOMPARE(lit, u"&New Keyword"_s);
        const QPoint rowMiddle = grid->viewport()->mapToGlobal(grid->cellRect(0, 3).center());
        QCOMPARE(at, rowMiddle);
        // The selection stays: Open URL acts on row 3.
        QCOMPARE(grid->selectionTop(), 3);
    }

    // Checkable items are menu items with a checked state, as in a stock
    // menu; the pop-up menus carry a name.
    void checkedMenuItemsAreMenuItemsWithACheckedState()
    {
        WindowFixture fixture;
        const Ui::TOVForm &f = fixture.ui();
        EventRecorder recorder;
        PushKeyword(1, u"tide"_s);
        fixture.window().RefreshKeywordMenus(1);
        // A screen reader that read "1. (empty)" is told of the new caption.
        QVERIFY(!recorder.children(QAccessible::NameChanged, f.s1).isEmpty());
        QVERIFY(!recorder.children(QAccessible::NameChanged, f.sn1).isEmpty());
        QAccessibleInterface *options = Iface(f.Files);
        QAccessibleInterface *banner = options->child(0);
        QCOMPARE(banner->object(), f.ShowBanner);
        QCOMPARE(banner->role(), QAccessible::MenuItem);
        QVERIFY(banner->state().checkable);
        QVERIFY(banner->state().checked);
        QCOMPARE(banner->text(QAccessible::Name), u"Show Banner"_s);
        QCOMPARE(banner->parent()->object(), f.Files);

        QAccessibleInterface *types = Iface(f.ItemType);
        QCOMPARE(ChildRoles(types), QList<QAccessible::Role>(6, QAccessible::MenuItem));
        QVERIFY(types->child(0)->state().checkable);
        QVERIFY(types->child(0)->state().checked);
        QVERIFY(!types->child(1)->state().checked);

        QAccessibleInterface *searches = Iface(f.Searches1);
        QCOMPARE(searches->child(0)->role(), QAccessible::MenuItem); // New Keyword
        QCOMPARE(searches->child(1)->role(), QAccessible::Separator);
        QCOMPARE(searches->child(2)->role(), QAccessible::MenuItem);
        QCOMPARE(searches->child(2)->text(QAccessible::Name), u"1. tide"_s);
        QVERIFY(searches->child(2)->state().checked);
        QVERIFY(searches->child(3)->state().disabled);

        QAccessibleInterface *popup = Iface(f.ItemPopupMenu);
        QCOMPARE(popup->child(4)->role(), QAccessible::MenuItem);
        QVERIFY(popup->child(4)->state().checked);
        QAccessibleInterface *tray = Iface(f.TrayPopupMenu);
        QCOMPARE(tray->child(2)->role(), QAccessible::MenuItem);
        QVERIFY(tray->child(2)->state().checked);
        QCOMPARE(popup->text(QAccessible::Name), u"Search engines"_s);
        QCOMPARE(tray->text(QAccessible::Name), u"Orvanta"_s);
    }

    void helpItemIsNamedWithoutItsKey()
    {
        WindowFixture fixture;
        const Ui::TOVForm &f = fixture.ui();
        // The caption stays as laid out; what is read is its name and its key.
        QCOMPARE(f.Topic1->text(), u"&OV Help\tF1"_s);
        for (QMenu *menu : {f.Help1, f.TrayPopupMenu}) {
            QAccessibleInterface *help = nullptr;
            QAccessibleInterface *iface = Iface(menu);
            for (int i = 0; i < iface->childCount(); ++i)
                if (iface->child(i)->object() == f.Topic1 || iface->child(i)->object() == f.OVHelp2)
                    help = iface->child(i);
            QVERIFY(help);
            QCOMPARE(help->text(QAccessible::Name), u"OV Help"_s);
            QCOMPARE(help->text(QAccessible::Accelerator), u"F1"_s);
            QCOMPARE(help->actionInterface()->keyBindingsForAction(
                         QAccessibleActionInterface::pressAction()),
                     QStringList{u"F1"_s});
        }
    }

    // A field's message shows once the field is left, not while its first
    // letter is typed; the field it is about is described by it; each new
    // message is told as it shows.
    void serviceCheckMessageIsReadAsItChanges()
    {
        TServiceForm form;
        form.setExistingNames({u"Yahoo!"_s});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Ui::TServiceForm &f = *form.ui();
        QAccessibleInterface *message = Iface(f.MessageLabel);
        // Nothing is said before anything is typed, though OK is not yet on.
        QVERIFY(!form.acceptable());
        QCOMPARE(form.message(), QString());
        QVERIFY(!f.MessageLabel->isVisible());
        QCOMPARE(message->role(), QAccessible::AlertMessage);
        // Going through a field without typing says nothing either.
        f.NameEdit->setFocus();
        f.SearchEdit->setFocus();
        QCOMPARE(form.message(), QString());

        EventRecorder recorder;
        f.NameEdit->setFocus();
        QTest::keyClicks(f.NameEdit, u"M"_s);
        QCOMPARE(form.message(), QString());
        QVERIFY(!form.acceptable());
        f.SearchEdit->setFocus();
        QCOMPARE(form.message(), u"The service needs a search address or a home page."_s);
        QVERIFY(form.messageIsError());
        QVERIFY(f.MessageLabel->isVisible());
        QCOMPARE(f.SearchEdit->accessibleDescription(), form.message());
        QCOMPARE(f.NameEdit->accessibleDescription(), QString());
        // Read as text, not under a fixed name, and said to be an error.
        QCOMPARE(message->text(QAccessible::Name), form.message());
        QCOMPARE(message->text(QAccessible::Description), u"Error"_s);
        QTRY_COMPARE(recorder.children(QAccessible::ObjectShow, f.MessageLabel).size(), 1);

        // A warning looks and reads otherwise; it waits until the field is left.
        recorder.events.clear();
        QTest::keyClicks(f.SearchEdit, u"https://m.example/find"_s);
        QVERIFY(form.acceptable());
        QCOMPARE(form.message(), QString());
        f.HomeEdit->setFocus();
        QVERIFY(form.message().contains(u"kept as the home page only"_s));
        QVERIFY(!form.messageIsError());
        QCOMPARE(message->text(QAccessible::Name), form.message());
        QCOMPARE(message->text(QAccessible::Description), u"Warning"_s);
        QCOMPARE(f.SearchEdit->accessibleDescription(), form.message());
        // Told once, a moment after it showed.
        QTRY_COMPARE(recorder.children(QAccessible::ObjectShow, f.MessageLabel).size(), 1);
        QTest::qWait(600);
        QCOMPARE(recorder.children(QAccessible::ObjectShow, f.MessageLabel).size(), 1);

        // Fixed while typing: the message goes at once.
        f.SearchEdit->setFocus();
        QTest::keyClicks(f.SearchEdit, u"?q=%s"_s);
        QCOMPARE(form.message(), QString());
        QVERIFY(!f.MessageLabel->isVisible());
        QCOMPARE(f.SearchEdit->accessibleDescription(), QString());
        // The name of a service already there is flagged, on the name.
        f.NameEdit->setFocus();
        f.NameEdit->clear();
        QTest::keyClicks(f.NameEdit, u"yahoo!"_s);
        QTest::keyClick(f.NameEdit, Qt::Key_Tab);
        QCOMPARE(form.message(), u"Another service is already called \"yahoo!\"."_s);
        QCOMPARE(f.NameEdit->accessibleDescription(), form.message());
        QVERIFY(form.acceptable());
        QVERIFY(!form.messageIsError());
    }

    // Each status line the Services dialog shows is told as it shows, the
    // second as well as the first (Qt's bridge drops alerts).
    void everyServicesStatusIsTold()
    {
        SetOwnServices(1, {Service(u"Tide Tables", u"https://tides.example/",
                                   u"https://tides.example/find?q={searchTerms}"),
                           Service(u"Moon Phases", u"https://moon.example/",
                                   u"https://moon.example/find?q={searchTerms}")});
        TServicesForm services(1);
        services.show();
        QVERIFY(QTest::qWaitForWindowExposed(&services));
        QTemporaryDir folder;
        EventRecorder recorder;
        QLabel *status = services.ui()->StatusLabel;
        QStringList told;
        for (const OwnService &service : OwnServices(1)) {
            services.ExportInto({service}, folder.path());
            told << status->text();
        }
        QCOMPARE(told.size(), 2);
        QVERIFY(told[0] != told[1]);
        QVERIFY(told[1].contains(u"Moon Phases"_s));
        QCOMPARE(recorder.children(QAccessible::ObjectShow, status).size(), 2);
        QCOMPARE(recorder.children(QAccessible::NameChanged, status).size(), 2);
        QCOMPARE(Iface(status)->text(QAccessible::Name), told[1]);
    }

    void editDialogIsTitledEditService()
    {
        SetOwnServices(1, {Service(u"Tide Tables", u"https://tides.example/",
                                   u"https://tides.example/find?q={searchTerms}")});
        TServicesForm services(1);
        services.show();
        services.ui()->ServiceList->setCurrentRow(services.ui()->ServiceList->count() - 1);
        QString title;
        QString message;
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<TServiceForm *>(QApplication::activeModalWidget());
            if (!form)
                return;
            title = form->windowTitle();
            message = form->message();
            form->reject();
        });
        services.EditClick();
        QCOMPARE(title, u"Edit Service"_s);
        // A service as it was kept says nothing until it is changed.
        QCOMPARE(message, QString());
    }

    void menuItemActionRunsTheItem()
    {
        WindowFixture fixture;
        const Ui::TOVForm &f = fixture.ui();
        QAccessibleInterface *item = Iface(f.ItemType)->child(4); // MP3
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(fixture.window().CurrentType, 5);
    }
};

int main(int argc, char **argv)
{
    Application application(argc, argv);
    PrepareTestApplication();
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_accessibility.moc"
