// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ownServices.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// Shortcuts: short keys of letters and digits that name one own service in
// any category ("wp storm" in the desktop's search, `orvanta --service wp`).
// They compare with letter case ignored, as names do, and are kept as typed.

// Whether the text is one shortcut: letters and digits only, no blanks.
bool IsShortcut(const QString &text);
// The entries of a comma-separated list as typed, blanks around each
// trimmed, empty ones left out: what the Add and Edit dialog checks.
QStringList ShortcutEntries(const QString &text);
// The shortcuts a settings value, a KDE `Keys=` list or a browser's keyword
// gives: the entries that are shortcuts, each once; others are left out.
QStringList ShortcutsIn(const QString &text);
// The value a section keeps them in: "wp,wiki".
QString ShortcutsValue(const QStringList &shortcuts);
// The key tables look a shortcut up by.
QString FoldedShortcut(const QString &shortcut);

// The own service a shortcut names.
struct ShortcutOwner {
    int category = 0;
    int index = -1; // among the category's own services
    QString name;
};

// Every category's shortcuts, each naming the first service that has it.
class ShortcutTable
{
public:
    ShortcutTable() = default;
    // The user's own services of every category, as they are now.
    static ShortcutTable OfOwnServices();
    void add(int category, int index, const OwnService &service);
    std::optional<ShortcutOwner> owner(const QString &shortcut) const;
    bool isEmpty() const { return m_owners.isEmpty(); }

private:
    QHash<QString, ShortcutOwner> m_owners; // folded shortcut -> owner
};

// The refusal of a shortcut another service has:
// The shortcut "wp" is already used by Wikipedia (Pages).
QString ShortcutTakenText(const QString &shortcut, const ShortcutOwner &owner);
// The first of the service's shortcuts that a service other than the one at
// (`category`, `index`) has, with the refusal; nothing when none is taken.
// An index of -1 is a new service.
std::optional<QString> TakenShortcut(const ShortcutTable &table, const OwnService &service,
                                     int category, int index);
