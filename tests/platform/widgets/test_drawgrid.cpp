// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/drawGrid.h"
#include "platform/session/systemColours.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>

namespace
{

// What the grid handed the draw-cell handler, and how it had prepared the canvas.
struct DrawCall {
    int column;
    int row;
    GridDrawState state;
    QColor pen;
    QFont font;
};

// One user action on the grid, for the selection table.
struct Step {
    enum Kind { Click, RightClick, DoubleClick, Drag, Key } kind;
    int row = 0; // the row clicked or pressed; for Key, the key
    Qt::KeyboardModifiers modifiers = {};
    int toRow = 0; // where a drag ends
};

Step click(int row, Qt::KeyboardModifiers m = {})
{
    return {Step::Click, row, m};
}
Step key(Qt::Key k, Qt::KeyboardModifiers m = {})
{
    return {Step::Key, k, m};
}

const QColor HighlightColour(200, 30, 30);
const QColor HighlightTextColour(30, 200, 30);
const QColor BaseColour(250, 250, 240);
const QColor TextColour(20, 20, 160);

QPalette DistinctPalette()
{
    QPalette p;
    p.setColor(QPalette::Highlight, HighlightColour);
    p.setColor(QPalette::HighlightedText, HighlightTextColour);
    p.setColor(QPalette::Base, BaseColour);
    p.setColor(QPalette::Text, TextColour);
    p.setColor(QPalette::Window, QColor(120, 120, 120));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 200));
    return p;
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(SystemColour)

class TestDrawGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void systemColourRoles_data();
    void systemColourRoles();
    void preparesEveryCell_data();
    void preparesEveryCell();
    void selection_data();
    void selection();
    void rowCount_data();
    void rowCount();
    void userSizing_data();
    void userSizing();
    void rowsFollowTheScrollThumb();
    void keyReleaseReportedOncePerPress();
    void viewportShowsTheGridToolTip();
    void rowsReadByAssistiveTechnology();
    void returnAsksToActOnTheSelection();
    void menuKeysAskForTheMenuAtTheCurrentRow();

private:
    QPoint rowPoint(int row) const { return m_grid->cellRect(0, row).center(); }
    void perform(const Step &step);

    std::unique_ptr<QWidget> m_window;
    DrawGrid *m_grid = nullptr;
    QLineEdit *m_other = nullptr;
    QList<DrawCall> m_calls;
};

void TestDrawGrid::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_other = new QLineEdit;
    m_grid = new DrawGrid;
    layout->addWidget(m_other);
    layout->addWidget(m_grid);
    m_grid->setColumnCount(2);
    m_grid->setDefaultColumnWidth(101);
    m_grid->setDefaultRowHeight(50);
    m_grid->setRowCount(15);
    m_grid->setPalette(DistinctPalette());
    m_grid->setDrawCellHandler([this](int column, int row, const QRect &, GridDrawState state) {
        QPainter *canvas = m_grid->canvas();
        m_calls.append({column, row, state, canvas->pen().color(), canvas->font()});
    });
    m_window->resize(300, 640);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_other->setFocus();
    QVERIFY(!m_grid->hasFocus());
}

void TestDrawGrid::cleanup()
{
    QToolTip::hideText();
    m_window.reset();
    m_grid = nullptr;
    m_other = nullptr;
    m_calls.clear();
}

void TestDrawGrid::perform(const Step &step)
{
    QWidget *view = m_grid->viewport();
    switch (step.kind) {
    case Step::Click:
        QTest::mouseClick(view, Qt::LeftButton, step.modifiers, rowPoint(step.row));
        break;
    case Step::RightClick:
        QTest::mouseClick(view, Qt::RightButton, step.modifiers, rowPoint(step.row));
        break;
    case Step::DoubleClick:
        // As the windowing system delivers it: a click, then press and release again.
        QTest::mouseClick(view, Qt::LeftButton, step.modifiers, rowPoint(step.row));
        QTest::mouseDClick(view, Qt::LeftButton, step.modifiers, rowPoint(step.row));
        QTest::mouseRelease(view, Qt::LeftButton, step.modifiers, rowPoint(step.row));
        break;
    case Step::Drag:
        QTest::mousePress(view, Qt::LeftButton, step.modifiers, rowPoint(step.row));
        QTest::mouseMove(view, rowPoint(step.toRow));
        QTest::mouseRelease(view, Qt::LeftButton, step.modifiers, rowPoint(step.toRow));
        break;
    case Step::Key:
        QTest::keyClick(m_grid, Qt::Key(step.row), step.modifiers);
        break;
    }
}

void TestDrawGrid::systemColourRoles_data()
{
    QTest::addColumn<SystemColour>("colour");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::newRow("selected cells use the highlight")
        << SystemColour::Highlight << QPalette::Highlight;
    QTest::newRow("selected text uses highlighted text")
        << SystemColour::HighlightText << QPalette::HighlightedText;
    QTest::newRow("even text rows use the tool-tip base")
        << SystemColour::InfoBk << QPalette::ToolTipBase;
    QTest::newRow("odd text rows use the base") << SystemColour::CaptionText << QPalette::Base;
    QTest::newRow("unselected cells use the base") << SystemColour::Window << QPalette::Base;
    QTest::newRow("unselected text uses the text") << SystemColour::WindowText << QPalette::Text;
    QTest::newRow("panels use the window") << SystemColour::BtnFace << QPalette::Window;
}

void TestDrawGrid::systemColourRoles()
{
    QFETCH(SystemColour, colour);
    QFETCH(QPalette::ColorRole, role);
    QPalette palette;
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        palette.setColor(QPalette::Active, QPalette::ColorRole(r), QColor(r, 100, 200));
        palette.setColor(QPalette::Inactive, QPalette::ColorRole(r), QColor(r, 0, 0));
    }
    QCOMPARE(SystemColourValue(colour, palette), QColor(role, 100, 200));
}

void TestDrawGrid::preparesEveryCell_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("with focus the current cell is focused and framed") << true;
    QTest::newRow("without focus no cell is focused or framed") << false;
}

void TestDrawGrid::preparesEveryCell()
{
    QFETCH(bool, focused);
    m_grid->selectRows(2, 5);
    if (focused)
        m_grid->setFocus();
    QCOMPARE(m_grid->hasFocus(), focused);
    m_calls.clear();
    const QImage image = m_grid->viewport()->grab().toImage();

    const auto inSelection = [](int row) { return row >= 2 && row <= 5; };
    QVERIFY(!m_calls.isEmpty());
    for (const DrawCall &call : std::as_const(m_calls)) {
        const QRect cell = m_grid->cellRect(call.column, call.row);
        QVERIFY(!cell.isEmpty());
        GridDrawState expected;
        if (inSelection(call.row))
            expected |= GridDrawFlag::Selected;
        if (focused && call.column == 0 && call.row == 2)
            expected |= GridDrawFlag::Focused;
        QCOMPARE(call.state, expected);
        QCOMPARE(call.pen, inSelection(call.row) ? HighlightTextColour : TextColour);
        QCOMPARE(call.font, m_grid->font());
        QCOMPARE(image.pixelColor(cell.center()),
                 inSelection(call.row) ? HighlightColour : BaseColour);
    }
    // Every visible cell was drawn, top to bottom and left to right.
    QCOMPARE(m_calls.first().row, 0);
    QCOMPARE(m_calls.at(1).column, 1);
    QVERIFY(m_calls.size() >= 2 * 10);

    // Beside the last column there is no cell: the window colour.
    QCOMPARE(image.pixelColor(2 * 102 + 5, 10), BaseColour);

    // The focus frame runs along the top edge of the selected rows.
    const QRect top = m_grid->cellRect(0, 2);
    int framed = 0;
    for (int x = top.left(); x <= top.right(); ++x)
        framed += image.pixelColor(x, top.top()) != HighlightColour;
    QCOMPARE(framed > 0, focused);
}

void TestDrawGrid::selection_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("doubleClicks");
    QTest::addColumn<int>("menus");

    const Step shiftDClick6{Step::DoubleClick, 6, Qt::ShiftModifier};
    QTest::newRow("a click selects the clicked row alone") << QList{click(2)} << 2 << 2 << 0 << 0;
    QTest::newRow("shift-click runs the selection from the current row")
        << QList{click(2), click(5, Qt::ShiftModifier)} << 2 << 5 << 0 << 0;
    QTest::newRow("a right click keeps the selection and asks for the menu")
        << QList{click(2), click(5, Qt::ShiftModifier), Step{Step::RightClick, 8}} << 2 << 5 << 0
        << 1;
    QTest::newRow("a right click alone focuses the grid, row 0 stays selected")
        << QList{Step{Step::RightClick, 8}} << 0 << 0 << 0 << 1;
    QTest::newRow("ctrl-click selects one row, never an island")
        << QList{click(2), click(5, Qt::ShiftModifier), click(9, Qt::ControlModifier)} << 9 << 9
        << 0 << 0;
    QTest::newRow("a drag moves the anchor with the pointer")
        << QList{Step{Step::Drag, 2, {}, 6}} << 2 << 6 << 0 << 0;
    QTest::newRow("shift+down extends from the anchor")
        << QList{click(2), key(Qt::Key_Down, Qt::ShiftModifier),
                 key(Qt::Key_Down, Qt::ShiftModifier)}
        << 2 << 4 << 0 << 0;
    QTest::newRow("shift+up extends above the current row")
        << QList{click(4), key(Qt::Key_Up, Qt::ShiftModifier), key(Qt::Key_Up, Qt::ShiftModifier)}
        << 4 << 2 << 0 << 0;
    QTest::newRow("down alone moves the single selected row")
        << QList{click(2), click(5, Qt::ShiftModifier), key(Qt::Key_Down)} << 3 << 3 << 0 << 0;
    QTest::newRow("up at the first row stays there")
        << QList{click(0), key(Qt::Key_Up)} << 0 << 0 << 0 << 0;
    QTest::newRow("end selects the last row and scrolls to it")
        << QList{click(2), key(Qt::Key_End)} << 14 << 14 << 0 << 0;
    QTest::newRow("shift+home extends to the first row")
        << QList{click(3), key(Qt::Key_Home, Qt::ShiftModifier)} << 3 << 0 << 0 << 0;
    QTest::newRow("a double click selects the row and is reported once")
        << QList{Step{Step::DoubleClick, 4}} << 4 << 4 << 1 << 0;
    QTest::newRow("a shift double click extends, then is reported")
        << QList{click(2), shiftDClick6} << 2 << 6 << 1 << 0;
}

void TestDrawGrid::selection()
{
    QFETCH(QList<Step>, steps);
    QSignalSpy doubleClicks(m_grid, &DrawGrid::doubleClicked);
    QSignalSpy menus(m_grid, &DrawGrid::contextMenuRequested);
    QSignalSpy changes(m_grid, &DrawGrid::selectionChanged);
    for (const Step &step : std::as_const(steps))
        perform(step);

    QTEST(m_grid->currentRow(), "current");
    QTEST(m_grid->anchorRow(), "anchor");
    QTEST(int(doubleClicks.count()), "doubleClicks");
    QTEST(int(menus.count()), "menus");
    QVERIFY(m_grid->hasFocus());
    QCOMPARE(changes.isEmpty(), m_grid->currentRow() == 0 && m_grid->anchorRow() == 0);
    if (!menus.isEmpty()) {
        const QPoint pressed = m_grid->viewport()->mapToGlobal(rowPoint(8));
        QCOMPARE(menus.last().at(0).toPoint(), pressed);
    }
    // The moving end is in view.
    QVERIFY(m_grid->viewport()->rect().contains(m_grid->cellRect(0, m_grid->anchorRow())));
}

void TestDrawGrid::rowCount_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("newCurrent");
    QTest::addColumn<int>("newAnchor");

    QTest::newRow("shrinking below the current row moves it to the new last row")
        << 12 << 12 << 8 << 7 << 7;
    QTest::newRow("keeping the count keeps the selection") << 2 << 5 << 15 << 2 << 5;
    QTest::newRow("shrinking collapses the range onto the current row") << 2 << 12 << 8 << 2 << 2;
    QTest::newRow("growing collapses the range too") << 5 << 2 << 20 << 5 << 5;
}

void TestDrawGrid::rowCount()
{
    QFETCH(int, current);
    QFETCH(int, anchor);
    QFETCH(int, count);
    m_grid->selectRows(current, anchor);
    QSignalSpy changes(m_grid, &DrawGrid::selectionChanged);
    m_grid->setRowCount(count);

    QCOMPARE(m_grid->rowCount(), count);
    QTEST(m_grid->currentRow(), "newCurrent");
    QTEST(m_grid->anchorRow(), "newAnchor");
    QCOMPARE(changes.count(), count == 15 ? 0 : 1);
    QCOMPARE(m_grid->rowHeight(count - 1), 50);
    QCOMPARE(m_grid->rowHeight(count), -1);
    QCOMPARE(m_grid->verticalScrollBar()->maximum(),
             std::max(0, count * 51 - m_grid->viewport()->height()));
}

void TestDrawGrid::userSizing_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("column0");
    QTest::addColumn<int>("row1");

    // Column 0's line is at x 101, row 1's line at y 101.
    QTest::newRow("dragging the line after column 0 widens it")
        << QPoint(101, 175) << QPoint(30, 5) << int(Qt::SplitHCursor) << 131 << 50;
    QTest::newRow("the line can be caught a little beside it")
        << QPoint(99, 175) << QPoint(-40, 0) << int(Qt::SplitHCursor) << 61 << 50;
    QTest::newRow("dragging the line under row 1 makes it taller")
        << QPoint(150, 101) << QPoint(3, 20) << int(Qt::SplitVCursor) << 101 << 70;
    QTest::newRow("a row keeps at least one pixel")
        << QPoint(150, 102) << QPoint(0, -200) << int(Qt::SplitVCursor) << 101 << 1;
}

void TestDrawGrid::userSizing()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, move);
    m_grid->selectRows(4, 6);
    QSignalSpy changes(m_grid, &DrawGrid::selectionChanged);
    QWidget *view = m_grid->viewport();

    QMouseEvent hover(QEvent::MouseMove, start, view->mapToGlobal(start), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &hover);
    QTEST(int(view->cursor().shape()), "shape");

    QTest::mousePress(view, Qt::LeftButton, {}, start);
    QTest::mouseMove(view, start + move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, start + move);

    QTEST(m_grid->columnWidth(0), "column0");
    QTEST(m_grid->rowHeight(1), "row1");
    QCOMPARE(m_grid->columnWidth(1), 101);
    QCOMPARE(m_grid->currentRow(), 4);
    QCOMPARE(m_grid->anchorRow(), 6);
    QVERIFY(changes.isEmpty());
}

void TestDrawGrid::rowsFollowTheScrollThumb()
{
    QScrollBar *bar = m_grid->verticalScrollBar();
    QVERIFY(bar->hasTracking());
    QVERIFY(bar->maximum() > 51);
    // A thumb drag moves the slider position, which moves the rows at once.
    bar->setSliderDown(true);
    bar->setSliderPosition(51);
    QCOMPARE(m_grid->cellRect(0, 1).top(), 0);
    QCOMPARE(m_grid->rowAt(QPoint(10, 10)), 1);
    m_calls.clear();
    m_grid->viewport()->grab();
    QCOMPARE(m_calls.first().row, 1);
    bar->setSliderDown(false);
}

void TestDrawGrid::keyReleaseReportedOncePerPress()
{
    QSignalSpy released(m_grid, &DrawGrid::keyReleased);
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier, QString(), true);
    QKeyEvent last(QEvent::KeyRelease, Qt::Key_F1, Qt::ShiftModifier);
    QApplication::sendEvent(m_grid, &repeated);
    QApplication::sendEvent(m_grid, &last);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.first().at(0).toInt(), int(Qt::Key_F1));
    QCOMPARE(released.first().at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
}

void TestDrawGrid::viewportShowsTheGridToolTip()
{
    const QString hint = QStringLiteral("Choose a row");
    m_grid->setToolTip(hint);
    QWidget *view = m_grid->viewport();
    QHelpEvent help(QEvent::ToolTip, rowPoint(1), view->mapToGlobal(rowPoint(1)));
    QApplication::sendEvent(view, &help);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint);
}

void TestDrawGrid::rowsReadByAssistiveTechnology()
{
    m_grid->setRowTextProvider([](int row) { return QStringLiteral("engine %1").arg(row); });
    m_grid->selectRows(3, 4);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(m_grid);
    QVERIFY(grid);
    QCOMPARE(grid->childCount(), 15);
    for (int row : {2, 3, 4, 5}) {
        QAccessibleInterface *item = grid->child(row);
        QVERIFY(item);
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("engine %1").arg(row));
        QCOMPARE(bool(item->state().selected), row == 3 || row == 4);
        QCOMPARE(grid->indexOfChild(item), row);
    }
    // The focused item is the end the keys move (the anchor), which is the
    // row that joined the selection last.
    m_grid->setFocus();
    QCOMPARE(grid->focusChild(), grid->child(4));
    m_grid->setRowCount(8);
    QCOMPARE(grid->childCount(), 8);
}

void TestDrawGrid::returnAsksToActOnTheSelection()
{
    QSignalSpy activations(m_grid, &DrawGrid::activated);
    QSignalSpy doubleClicks(m_grid, &DrawGrid::doubleClicked);
    perform(click(2));
    perform(key(Qt::Key_Down, Qt::ShiftModifier));
    perform(key(Qt::Key_Return));
    perform(key(Qt::Key_Enter, Qt::KeypadModifier));
    QCOMPARE(activations.count(), 2);
    QCOMPARE(doubleClicks.count(), 0);
    // The selection stays what it was.
    QCOMPARE(m_grid->selectionTop(), 2);
    QCOMPARE(m_grid->selectionBottom(), 3);
    // Ctrl or Alt with Return is another command.
    perform(key(Qt::Key_Return, Qt::ControlModifier));
    perform(key(Qt::Key_Return, Qt::AltModifier));
    QCOMPARE(activations.count(), 2);
}

void TestDrawGrid::menuKeysAskForTheMenuAtTheCurrentRow()
{
    QSignalSpy menus(m_grid, &DrawGrid::contextMenuRequested);
    perform(click(4));
    perform(key(Qt::Key_Down, Qt::ShiftModifier));
    perform(key(Qt::Key_F10, Qt::ShiftModifier));
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(m_grid, &menuKey);
    // F10 alone is not the menu key.
    perform(key(Qt::Key_F10));
    QCOMPARE(menus.count(), 2);
    const QPoint atCurrent = m_grid->viewport()->mapToGlobal(rowPoint(4));
    QCOMPARE(menus.at(0).at(0).toPoint(), atCurrent);
    QCOMPARE(menus.at(1).at(0).toPoint(), atCurrent);
    QCOMPARE(m_grid->selectionBottom(), 5);
}

QTEST_MAIN(TestDrawGrid)
#include "test_drawgrid.moc"
