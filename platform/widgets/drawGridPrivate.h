// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The grid's state, shared by the files that implement DrawGrid: sizes,
// selection, providers and the drag in progress.
#include "platform/widgets/drawGrid.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace DrawGridSizes
{

// How far from a grid line the pointer may be to grab it for sizing.
constexpr int SizingReach = 3;
// A dragged column or row keeps at least this much, so its border can be
// grabbed again.
constexpr int MinimumCellSize = 1;

} // namespace DrawGridSizes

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
    std::function<QString(int)> rowToolTip;
    // The rows' names as assistive technology was last told them.
    QStringList namesTold;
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
        int bestDistance = DrawGridSizes::SizingReach + 1;
        int line = -1;
        for (int i = 0; i < sizes.size(); ++i) {
            line += sizes.at(i) + 1;
            const int distance = std::abs(pos - line);
            if (distance <= bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return bestDistance <= DrawGridSizes::SizingReach ? best : -1;
    }
    int clampRow(int row) const
    {
        return std::clamp(row, 0, std::max(0, int(rowHeights.size()) - 1));
    }
};
