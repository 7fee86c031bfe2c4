// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's mouse and keyboard: selecting, sizing, the context menu, Return.
#include "platform/widgets/drawGrid.h"
#include "platform/widgets/drawGridPrivate.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

using DrawGridSizes::MinimumCellSize;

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

void DrawGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        // The owner's context menu acts on the rows selected before.
        setFocus(Qt::MouseFocusReason);
        Q_EMIT contextMenuRequested(event->globalPosition().toPoint(), false);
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

void DrawGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // The mouse press has asked for the menu already; the menu key asks here,
    // with the menu at the current row.
    if (event->reason() != QContextMenuEvent::Mouse)
        requestContextMenuAt(d->current);
    event->accept();
}
