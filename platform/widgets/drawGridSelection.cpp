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
    // Qt's bridge to the accessibility bus passes no reset on: a screen
    // reader that keeps the rows' names hears of each one that changed.
    QStringList names;
    for (int row = 0; row < rowCount(); ++row) {
        names << rowText(row);
        if (row >= d->namesTold.size() || d->namesTold.at(row) != names.last()) {
            QAccessibleEvent renamed(this, QAccessible::NameChanged);
            renamed.setChild(row);
            Announce(&renamed);
        }
    }
    d->namesTold = names;
    if (hasFocus())
        announceFocusRow();
}

void DrawGrid::announceFocusRow()
{
    if (!announcing() || rowCount() == 0)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(d->anchor);
    Announce(&focus);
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
    // The row the keys or the pointer moved: the one a screen reader says.
    const bool anchorMoved = anchor != d->anchor;
    d->current = current;
    d->anchor = anchor;
    scrollToRow(anchor);
    viewport()->update();
    announceSelection(oldTop, oldBottom);
    if (hasFocus() && anchorMoved)
        announceFocusRow();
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
    // A selected row's description counts the selected rows ("3 selected"):
    // a new count is told for every row that says one or said one.
    const int count = bottom - top + 1;
    const int oldCount = oldBottom - oldTop + 1;
    if (count == oldCount || (count == 1 && oldCount == 1))
        return;
    for (int row = std::min(top, oldTop); row <= std::max(bottom, oldBottom); ++row) {
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        described.setChild(row);
        Announce(&described);
    }
}
