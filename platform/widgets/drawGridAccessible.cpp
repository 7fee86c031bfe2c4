// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/drawGridAccessible.h"

#include "platform/widgets/accessibleRoles.h"
#include "platform/widgets/drawGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{

// The name of the rows' action that does what Return does on the grid.
QString ActivateAction()
{
    return u"activate"_s;
}

// The selection, one contiguous range of rows, as assistive technology may
// change it: a row added extends the range to it; only a row at either end
// of a range of several can leave it.
bool SelectRow(DrawGrid *grid, int row)
{
    if (row < 0 || row >= grid->rowCount())
        return false;
    const int top = grid->selectionTop();
    const int bottom = grid->selectionBottom();
    const int current = grid->currentRow();
    // The current row stays where it is while it is an end of the new range.
    if (row < top) {
        if (current == bottom)
            grid->selectRows(bottom, row);
        else
            grid->selectRows(row, bottom);
    } else if (row > bottom) {
        if (current == top)
            grid->selectRows(top, row);
        else
            grid->selectRows(row, top);
    }
    return true;
}

bool UnselectRow(DrawGrid *grid, int row)
{
    const int top = grid->selectionTop();
    const int bottom = grid->selectionBottom();
    if (top == bottom || (row != top && row != bottom))
        return false;
    const int newTop = row == top ? top + 1 : top;
    const int newBottom = row == bottom ? bottom - 1 : bottom;
    int current = grid->currentRow();
    if (current == row)
        current = row == top ? newTop : newBottom;
    grid->selectRows(current, current == newTop ? newBottom : newTop);
    return true;
}

// Runs an action of assistive technology once its call has returned, so that
// a menu or a dialog it opens does not hold the caller.
template <typename F> void Later(DrawGrid *grid, F f)
{
    QMetaObject::invokeMethod(grid, std::move(f), Qt::QueuedConnection);
}

// One row as assistive technology sees it: an item of the grid's list, named
// by the grid's row text, with the actions of Return and of the menu key.
class GridRowAccessible : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleTableCellInterface
{
public:
    GridRowAccessible(DrawGrid *grid, int row) : m_grid(grid), m_row(row) {}

    bool isValid() const override { return m_grid && m_row < m_grid->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_grid && m_grid->window() ? m_grid->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return m_grid->rowText(m_row);
        if (t == QAccessible::Description)
            return description();
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect row;
        for (int column = 0; column < m_grid->columnCount(); ++column)
            row |= m_grid->cellRect(column, m_row);
        return row.isEmpty() ? QRect() : row.translated(m_grid->viewport()->mapToGlobal(QPoint()));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        s.multiSelectable = true;
        s.focusable = true;
        s.selected = isSelected();
        s.focused = m_row == m_grid->anchorRow() && m_grid->hasFocus();
        s.active = m_row == m_grid->anchorRow();
        s.invisible = rect().isEmpty();
        s.offscreen = s.invisible;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    // The actions: activate (Return), the context menu (the menu key), and
    // making the row the current one (a click).
    QStringList actionNames() const override
    {
        return {ActivateAction(), showMenuAction(), setFocusAction()};
    }
    QString localizedActionName(const QString &name) const override
    {
        if (name == ActivateAction())
            return QCoreApplication::translate("DrawGrid", "Activate");
        return QAccessibleActionInterface::localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        if (name == ActivateAction())
            return QCoreApplication::translate(
                "DrawGrid", "Searches the selected services, as a double click does");
        return QAccessibleActionInterface::localizedActionDescription(name);
    }
    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        DrawGrid *grid = m_grid;
        const int row = m_row;
        if (name == ActivateAction()) {
            // A double click selects the row it is on first.
            if (!isSelected())
                grid->selectRows(row, row);
            Later(grid, [grid] { Q_EMIT grid->activated(); });
        } else if (name == showMenuAction()) {
            Later(grid, [grid, row] { grid->requestContextMenuAt(row); });
        } else if (name == setFocusAction()) {
            grid->setFocus(Qt::OtherFocusReason);
            grid->selectRows(row, row);
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == ActivateAction())
            return {u"Return"_s};
        if (name == showMenuAction())
            return {u"Shift+F10"_s};
        return {};
    }

    // The row as a cell of a one-column table, which is how assistive
    // technology reads a list's selection.
    bool isSelected() const override
    {
        return isValid() && m_row >= m_grid->selectionTop() && m_row <= m_grid->selectionBottom();
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // The owner's description; a row of a selection of several says first
    // how many are selected, where a screen reader reads it after the name.
    QString description() const
    {
        const QString own = m_grid->rowDescription(m_row);
        const int count = m_grid->selectionBottom() - m_grid->selectionTop() + 1;
        if (count < 2 || !isSelected())
            return own;
        const QString selected =
            QCoreApplication::translate("DrawGrid", "%n selected", nullptr, count);
        return own.isEmpty() ? selected : selected + u", "_s + own;
    }

    QPointer<DrawGrid> m_grid;
    int m_row;
};

// The grid as a list whose items are its rows; its selection is read and
// changed as a one-column table's selected rows (and, where Qt has it, through
// the selection interface).
class DrawGridAccessible : public QAccessibleWidget,
                           public QAccessibleTableInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    ,
                           public QAccessibleSelectionInterface
#endif
{
public:
    explicit DrawGridAccessible(DrawGrid *grid) : QAccessibleWidget(grid, QAccessible::List) {}
    ~DrawGridAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiSelectable = true;
        s.extSelectable = true;
        return s;
    }
    // Above the grid, frames that are read through are skipped.
    QAccessibleInterface *parent() const override { return AccessibleParent(grid()); }
    int childCount() const override { return grid()->rowCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto found = m_rows.constFind(index);
        if (found != m_rows.cend())
            return QAccessible::accessibleInterface(*found);
        auto *row = new GridRowAccessible(grid(), index);
        m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
            if (it.value() == id && it.key() < childCount())
                return it.key();
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        return grid()->hasFocus() ? child(grid()->anchorRow()) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        return child(grid()->rowAt(local));
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        if (type == QAccessible::SelectionInterface)
            return static_cast<QAccessibleSelectionInterface *>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }

    // The table: one column, a row per grid row.
    QAccessibleInterface *caption() const override
    {
        return nullptr;
    }
    QAccessibleInterface *summary() const override
    {
        return nullptr;
    }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return column == 0 ? child(row) : nullptr;
    }
    int selectedCellCount() const override
    {
        return selectedRowCount();
    }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (int row : selectedRows())
            cells.append(child(row));
        return cells;
    }
    QString columnDescription(int) const override
    {
        return QString();
    }
    QString rowDescription(int row) const override
    {
        return grid()->rowDescription(row);
    }
    int selectedColumnCount() const override
    {
        return 0;
    }
    int selectedRowCount() const override
    {
        return int(selectedRows().size());
    }
    int columnCount() const override
    {
        return 1;
    }
    int rowCount() const override
    {
        return grid()->rowCount();
    }
    QList<int> selectedColumns() const override
    {
        return {};
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        if (grid()->rowCount() == 0)
            return rows;
        for (int row = grid()->selectionTop(); row <= grid()->selectionBottom(); ++row)
            rows.append(row);
        return rows;
    }
    bool isColumnSelected(int) const override
    {
        return false;
    }
    bool isRowSelected(int row) const override
    {
        return grid()->rowCount() > 0 && row >= grid()->selectionTop() &&
               row <= grid()->selectionBottom();
    }
    bool selectRow(int row) override
    {
        return SelectRow(grid(), row);
    }
    bool selectColumn(int) override
    {
        return false;
    }
    bool unselectRow(int row) override
    {
        return UnselectRow(grid(), row);
    }
    bool unselectColumn(int) override
    {
        return false;
    }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    int selectedItemCount() const override
    {
        return selectedRowCount();
    }
    QList<QAccessibleInterface *> selectedItems() const override
    {
        return selectedCells();
    }
    bool isSelected(QAccessibleInterface *childItem) const override
    {
        return isRowSelected(indexOfChild(childItem));
    }
    bool select(QAccessibleInterface *childItem) override
    {
        return SelectRow(grid(), indexOfChild(childItem));
    }
    bool unselect(QAccessibleInterface *childItem) override
    {
        return UnselectRow(grid(), indexOfChild(childItem));
    }
    bool selectAll() override
    {
        if (grid()->rowCount() == 0)
            return false;
        grid()->selectRows(0, grid()->rowCount() - 1);
        return true;
    }
    bool clear() override
    {
        // A grid always has its current row selected.
        grid()->selectRows(grid()->currentRow(), grid()->currentRow());
        return true;
    }
#endif

private:
    DrawGrid *grid() const
    {
        return static_cast<DrawGrid *>(widget());
    }

    mutable QHash<int, QAccessible::Id> m_rows;
};

QAccessibleInterface *DrawGridAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("DrawGrid"))
        if (auto *grid = qobject_cast<DrawGrid *>(object))
            return new DrawGridAccessible(grid);
    return nullptr;
}

} // namespace

void InstallDrawGridAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(DrawGridAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
