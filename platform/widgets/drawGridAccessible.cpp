#include "platform/widgets/drawGridAccessible.h"

#include "platform/widgets/drawGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

namespace
{

// One row as assistive technology sees it: an item of the grid's list.
class GridRowAccessible : public QAccessibleInterface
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
        return t == QAccessible::Name && isValid() ? m_grid->rowText(m_row) : QString();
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
        s.focusable = true;
        s.selected = m_row >= m_grid->selectionTop() && m_row <= m_grid->selectionBottom();
        s.focused = m_row == m_grid->currentRow() && m_grid->hasFocus();
        s.invisible = rect().isEmpty();
        return s;
    }

private:
    QPointer<DrawGrid> m_grid;
    int m_row;
};

// The grid as a list whose items are its rows, named by the row text.
class DrawGridAccessible : public QAccessibleWidget
{
public:
    explicit DrawGridAccessible(DrawGrid *grid) : QAccessibleWidget(grid, QAccessible::List) {}
    ~DrawGridAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }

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
        return grid()->hasFocus() ? child(grid()->currentRow()) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        return child(grid()->rowAt(local));
    }

private:
    DrawGrid *grid() const { return static_cast<DrawGrid *>(widget()); }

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
