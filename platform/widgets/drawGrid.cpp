// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's sizes, rows, providers and scrolling.
#include "platform/widgets/drawGrid.h"
#include "platform/widgets/drawGridAccessible.h"
#include "platform/widgets/drawGridPrivate.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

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

void DrawGrid::setRowToolTipProvider(std::function<QString(int)> provider)
{
    d->rowToolTip = std::move(provider);
}

QString DrawGrid::rowToolTip(int row) const
{
    return d->rowToolTip && row >= 0 && row < rowCount() ? d->rowToolTip(row) : QString();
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
    Q_EMIT contextMenuRequested(viewport()->mapToGlobal(cell.center()), true);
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
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString own = rowToolTip(rowAt(help->pos()));
        if (const QString tip = own.isEmpty() ? toolTip() : own; !tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, viewport());
            return true;
        }
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void DrawGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    // A screen reader is told the row the keyboard is on, as a list's current
    // item, after Qt has told it of the grid as a whole. Once a popup menu
    // closes, its opener tells where the keyboard is (the next menu may be
    // opening).
    if (event->reason() != Qt::PopupFocusReason && announcing())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus())
                    announceFocusRow();
            },
            Qt::QueuedConnection);
}

void DrawGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
