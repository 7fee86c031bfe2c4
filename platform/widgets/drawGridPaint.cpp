// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's drawing: each visible cell prepared, then the owner's handler.
#include "platform/widgets/drawGrid.h"
#include "platform/widgets/drawGridPrivate.h"
#include "platform/session/systemColours.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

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
