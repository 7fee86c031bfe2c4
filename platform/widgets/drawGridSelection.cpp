// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's selection, and what assistive technology is told of it.
#include "platform/widgets/drawGrid.h"
#include "platform/widgets/accessibleRoles.h"
#include "platform/widgets/drawGridPrivate.h"

#include <QAccessible>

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
