// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/drawGrid.h"
#include "platform/widgets/accessibleRoles.h"
#include "platform/widgets/drawGridAccessible.h"
#include "platform/session/systemColours.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

namespace
{

// How far from a grid line the pointer may be to grab it for sizing.
constexpr int SizingReach = 3;
// A dragged column or row keeps at least this much, so its border can be
// grabbed again.
constexpr int MinimumCellSize = 1;

} // namespace

struct DrawGrid::Private {
    QList<int> columnWidths;
    QList<int> rowHeights;
    int defaultColumnWidth = 64;
    int defaultRowHeight = 24;
    int current = 0;
    int anchor = 0;
    DrawCellHandler drawCell;
    std::function<QString(int)> rowText;
    std::function<QString(int)> rowDescription;
    QPainter *canvas = nullptr;

    enum class Drag { None, Select, ColumnSize, RowSize };
    Drag drag = Drag::None;
    int sizedIndex = -1;
    int sizeAtStart = 0;
    int pointerAtStart = 0;

    // Content coordinates: each cell is followed by its one-pixel line.
    static int extent(const QList<int> &sizes, int count)
    {
        int total = 0;
        for (int i = 0; i < count; ++i)
            total += sizes.at(i) + 1;
        return total;
    }
    int columnLeft(int column) const { return extent(columnWidths, column); }
    int rowTop(int row) const { return extent(rowHeights, row); }
    int contentWidth() const { return extent(columnWidths, columnWidths.size()); }
    int contentHeight() const { return extent(rowHeights, rowHeights.size()); }

    // The index whose cell or following line holds the content position, or -1.
    static int indexAt(const QList<int> &sizes, int pos)
    {
        if (pos < 0)
            return -1;
        int start = 0;
        for (int i = 0; i < sizes.size(); ++i) {
            start += sizes.at(i) + 1;
            if (pos < start)
                return i;
        }
        return -1;
    }
    // The index whose following line lies within reach of the position, or -1.
    static int borderAt(const QList<int> &sizes, int pos)
    {
        int best = -1;
        int bestDistance = SizingReach + 1;
        int line = -1;
        for (int i = 0; i < sizes.size(); ++i) {
            line += sizes.at(i) + 1;
            const int distance = std::abs(pos - line);
            if (distance <= bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return bestDistance <= SizingReach ? best : -1;
    }
    int clampRow(int row) const
    {
        return std::clamp(row, 0, std::max(0, int(rowHeights.size()) - 1));
    }
};

DrawGrid::DrawGrid(QWidget *parent) : QAbstractScrollArea(parent), d(new Private)
{
    InstallDrawGridAccessibility();

    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setTracking(true);
    horizontalScrollBar()->setTracking(true);
    d->columnWidths = QList<int>(1, d->defaultColumnWidth);
    d->rowHeights = QList<int>(1, d->defaultRowHeight);
    updateScrollBars();
}

DrawGrid::~DrawGrid()
{
    delete d;
}

int DrawGrid::columnCount() const
{
    return d->columnWidths.size();
}

void DrawGrid::setColumnCount(int count)
{
    count = std::max(0, count);
    if (count == columnCount())
        return;
    d->columnWidths.resize(count, d->defaultColumnWidth);
    updateScrollBars();
    viewport()->update();
}

int DrawGrid::rowCount() const
{
    return d->rowHeights.size();
}

void DrawGrid::setRowCount(int count)
{
    count = std::max(0, count);
    if (count == rowCount())
        return;
    d->rowHeights.resize(count, d->defaultRowHeight);
    d->current = d->clampRow(d->current);
    d->anchor = d->current;
    updateScrollBars();
    viewport()->update();
    announceRowsChanged();
    Q_EMIT selectionChanged();
}

int DrawGrid::defaultColumnWidth() const
{
    return d->defaultColumnWidth;
}

void DrawGrid::setDefaultColumnWidth(int width)
{
    d->defaultColumnWidth = std::max(0, width);
    d->columnWidths.fill(d->defaultColumnWidth);
    updateScrollBars();
    viewport()->update();
}

int DrawGrid::defaultRowHeight() const
{
    return d->defaultRowHeight;
}

void DrawGrid::setDefaultRowHeight(int height)
{
    d->defaultRowHeight = std::max(0, height);
    d->rowHeights.fill(d->defaultRowHeight);
    updateScrollBars();
    viewport()->update();
}

int DrawGrid::columnWidth(int column) const
{
    return d->columnWidths.value(column, -1);
}

void DrawGrid::setColumnWidth(int column, int width)
{
    if (column < 0 || column >= columnCount())
        return;
    d->columnWidths[column] = std::max(0, width);
    updateScrollBars();
    viewport()->update();
}

int DrawGrid::rowHeight(int row) const
{
    return d->rowHeights.value(row, -1);
}

void DrawGrid::setRowHeight(int row, int height)
{
    if (row < 0 || row >= rowCount())
        return;
    d->rowHeights[row] = std::max(0, height);
    updateScrollBars();
    viewport()->update();
}

int DrawGrid::currentRow() const
{
    return d->current;
}

int DrawGrid::anchorRow() const
{
    return d->anchor;
}

void DrawGrid::selectRows(int current, int anchor)
{
    setSelection(current, anchor);
}

int DrawGrid::selectionTop() const
{
    return std::min(d->current, d->anchor);
}

int DrawGrid::selectionBottom() const
{
    return std::max(d->current, d->anchor);
}

QRect DrawGrid::cellRect(int column, int row) const
{
    if (column < 0 || column >= columnCount() || row < 0 || row >= rowCount())
        return {};
    const QRect cell(d->columnLeft(column) - horizontalScrollBar()->value(),
                     d->rowTop(row) - verticalScrollBar()->value(), d->columnWidths.at(column),
                     d->rowHeights.at(row));
    return cell.intersects(viewport()->rect()) ? cell : QRect();
}

int DrawGrid::rowAt(const QPoint &point) const
{
    const int x = point.x() + horizontalScrollBar()->value();
    if (x < 0 || x >= d->contentWidth())
        return -1;
    return Private::indexAt(d->rowHeights, point.y() + verticalScrollBar()->value());
}

void DrawGrid::setDrawCellHandler(DrawCellHandler handler)
{
    d->drawCell = std::move(handler);
    viewport()->update();
}

QPainter *DrawGrid::canvas() const
{
    return d->canvas;
}

void DrawGrid::setRowTextProvider(std::function<QString(int)> provider)
{
    d->rowText = std::move(provider);
}

QString DrawGrid::rowText(int row) const
{
    return d->rowText && row >= 0 && row < rowCount() ? d->rowText(row) : QString();
}

void DrawGrid::setRowDescriptionProvider(std::function<QString(int)> provider)
{
    d->rowDescription = std::move(provider);
}

QString DrawGrid::rowDescription(int row) const
{
    return d->rowDescription && row >= 0 && row < rowCount() ? d->rowDescription(row) : QString();
}

bool DrawGrid::announcing() const
{
    return AnnouncementsHeard();
}

void DrawGrid::announceRowsChanged()
{
    if (!announcing())
        return;
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    Announce(&reset);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(d->current);
        Announce(&focus);
    }
}

void DrawGrid::requestContextMenuAt(int row)
{
    QRect cell = cellRect(0, row);
    if (cell.isEmpty()) {
        scrollToRow(row);
        cell = cellRect(0, row);
    }
    if (cell.isEmpty())
        cell = viewport()->rect();
    Q_EMIT contextMenuRequested(viewport()->mapToGlobal(cell.center()));
}

void DrawGrid::setSelection(int current, int anchor)
{
    current = d->clampRow(current);
    anchor = d->clampRow(anchor);
    if (current == d->current && anchor == d->anchor) {
        scrollToRow(anchor);
        return;
    }
    const int oldTop = selectionTop();
    const int oldBottom = selectionBottom();
    const bool currentMoved = current != d->current;
    d->current = current;
    d->anchor = anchor;
    scrollToRow(anchor);
    viewport()->update();
    announceSelection(oldTop, oldBottom);
    if (announcing() && hasFocus() && currentMoved) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(current);
        Announce(&focus);
    }
    Q_EMIT selectionChanged();
}

void DrawGrid::announceSelection(int oldTop, int oldBottom)
{
    if (!announcing())
        return;
    // Each row that came into the selection or left it, then the grid.
    const int top = selectionTop();
    const int bottom = selectionBottom();
    for (int row = std::min(top, oldTop); row <= std::max(bottom, oldBottom); ++row) {
        const bool was = row >= oldTop && row <= oldBottom;
        const bool is = row >= top && row <= bottom;
        if (was == is)
            continue;
        QAccessibleEvent change(this,
                                is ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
        change.setChild(row);
        Announce(&change);
    }
    QAccessibleEvent within(this, QAccessible::SelectionWithin);
    Announce(&within);
}

void DrawGrid::scrollToRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    QScrollBar *bar = verticalScrollBar();
    const int top = d->rowTop(row);
    const int bottom = top + d->rowHeights.at(row) + 1;
    if (bottom > bar->value() + viewport()->height())
        bar->setValue(bottom - viewport()->height());
    if (top < bar->value())
        bar->setValue(top);
}

void DrawGrid::updateScrollBars()
{
    const QSize page = viewport()->size();
    QScrollBar *vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, d->contentHeight() - page.height()));
    vertical->setPageStep(page.height());
    vertical->setSingleStep(d->defaultRowHeight + 1);
    QScrollBar *horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, d->contentWidth() - page.width()));
    horizontal->setPageStep(page.width());
    horizontal->setSingleStep(d->defaultColumnWidth + 1);
}

void DrawGrid::updateCursor(const QPoint &pos)
{
    const int x = pos.x() + horizontalScrollBar()->value();
    const int y = pos.y() + verticalScrollBar()->value();
    if (y < d->contentHeight() && Private::borderAt(d->columnWidths, x) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else if (x < d->contentWidth() && Private::borderAt(d->rowHeights, y) >= 0)
        viewport()->setCursor(Qt::SplitVCursor);
    else
        viewport()->unsetCursor();
}

void DrawGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QPalette &colours = palette();
    const QColor window = SystemColourValue(SystemColour::Window, colours);
    const QColor windowText = SystemColourValue(SystemColour::WindowText, colours);
    const QColor highlight = SystemColourValue(SystemColour::Highlight, colours);
    const QColor highlightText = SystemColourValue(SystemColour::HighlightText, colours);
    const QColor line = SystemColourValue(SystemColour::BtnFace, colours);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, window);

    const int left = -horizontalScrollBar()->value();
    int top = -verticalScrollBar()->value();
    for (int row = 0; row < rowCount() && top <= dirty.bottom(); ++row) {
        const int height = d->rowHeights.at(row);
        if (top + height < dirty.top()) {
            top += height + 1;
            continue;
        }
        const bool selected = row >= selectionTop() && row <= selectionBottom();
        int x = left;
        for (int column = 0; column < columnCount() && x <= dirty.right(); ++column) {
            const int width = d->columnWidths.at(column);
            if (x + width < dirty.left()) {
                x += width + 1;
                continue;
            }
            const QRect cell(x, top, width, height);
            painter.fillRect(QRect(x + width, top, 1, height + 1), line);
            painter.fillRect(QRect(x, top + height, width, 1), line);

            painter.setFont(font());
            painter.setPen(selected ? highlightText : windowText);
            painter.setBrush(selected ? highlight : window);
            painter.fillRect(cell, painter.brush());

            GridDrawState state;
            if (selected)
                state |= GridDrawFlag::Selected;
            if (column == 0 && row == d->current && hasFocus())
                state |= GridDrawFlag::Focused;
            if (d->drawCell) {
                painter.save();
                d->canvas = &painter;
                d->drawCell(column, row, cell, state);
                d->canvas = nullptr;
                painter.restore();
            }
            x += width + 1;
        }
        top += height + 1;
    }

    if (hasFocus() && rowCount() > 0 && columnCount() > 0) {
        // Dotted and inverting, so it shows on the highlight and on the window colour.
        const int selectionTopY = d->rowTop(selectionTop()) - verticalScrollBar()->value();
        const int selectionBottomY = d->rowTop(selectionBottom()) + rowHeight(selectionBottom()) -
                                     verticalScrollBar()->value();
        const QRect frame(left, selectionTopY, d->contentWidth() - 1,
                          selectionBottomY - selectionTopY);
        QPen dots(Qt::white, 0);
        dots.setDashPattern({1, 1});
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
}

void DrawGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        // The owner's context menu acts on the rows selected before.
        setFocus(Qt::MouseFocusReason);
        Q_EMIT contextMenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);

    const int x = pos.x() + horizontalScrollBar()->value();
    const int y = pos.y() + verticalScrollBar()->value();
    const int column = y < d->contentHeight() ? Private::borderAt(d->columnWidths, x) : -1;
    const int sizedRow = x < d->contentWidth() ? Private::borderAt(d->rowHeights, y) : -1;
    if (column >= 0) {
        d->drag = Private::Drag::ColumnSize;
        d->sizedIndex = column;
        d->sizeAtStart = d->columnWidths.at(column);
        d->pointerAtStart = pos.x();
        return;
    }
    if (sizedRow >= 0) {
        d->drag = Private::Drag::RowSize;
        d->sizedIndex = sizedRow;
        d->sizeAtStart = d->rowHeights.at(sizedRow);
        d->pointerAtStart = pos.y();
        return;
    }

    const int row = rowAt(pos);
    if (row < 0)
        return;
    if (event->modifiers() & Qt::ShiftModifier)
        setSelection(d->current, row);
    else
        setSelection(row, row);
    d->drag = Private::Drag::Select;
}

void DrawGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    switch (d->drag) {
    case Private::Drag::ColumnSize:
        setColumnWidth(d->sizedIndex,
                       std::max(MinimumCellSize, d->sizeAtStart + pos.x() - d->pointerAtStart));
        return;
    case Private::Drag::RowSize:
        setRowHeight(d->sizedIndex,
                     std::max(MinimumCellSize, d->sizeAtStart + pos.y() - d->pointerAtStart));
        return;
    case Private::Drag::Select: {
        // Above the first row or below the last, the nearest row is meant.
        const int y = pos.y() + verticalScrollBar()->value();
        int row = Private::indexAt(d->rowHeights, std::max(0, y));
        if (row < 0)
            row = rowCount() - 1;
        setSelection(d->current, row);
        return;
    }
    case Private::Drag::None:
        updateCursor(pos);
        return;
    }
}

void DrawGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    d->drag = Private::Drag::None;
    updateCursor(event->position().toPoint());
}

void DrawGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first press of the pair has already selected.
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

void DrawGrid::keyPressEvent(QKeyEvent *event)
{
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const int from = extend ? d->anchor : d->current;
    const int page = std::max(1, viewport()->height() / (d->defaultRowHeight + 1));
    int to = from;
    switch (event->key()) {
    case Qt::Key_Up:
        to = from - 1;
        break;
    case Qt::Key_Down:
        to = from + 1;
        break;
    case Qt::Key_PageUp:
        to = from - page;
        break;
    case Qt::Key_PageDown:
        to = from + page;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = rowCount() - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
        event->accept();
        if (!event->isAutoRepeat())
            Q_EMIT activated();
        return;
    case Qt::Key_F10:
        // Shift+F10 is the menu key of keyboards without one.
        if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier) {
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
        event->accept();
        requestContextMenuAt(d->current);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (extend)
        setSelection(d->current, to);
    else
        setSelection(to, to);
    event->accept();
}

void DrawGrid::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats its press and release; it was let go only once.
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    Q_EMIT keyReleased(event->key(), event->modifiers());
    event->accept();
}

void DrawGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void DrawGrid::scrollContentsBy(int, int)
{
    viewport()->update();
}

bool DrawGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), toolTip(), viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void DrawGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void DrawGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void DrawGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // The mouse press has asked for the menu already; the menu key asks here,
    // with the menu at the current row.
    if (event->reason() != QContextMenuEvent::Mouse)
        requestContextMenuAt(d->current);
    event->accept();
}
