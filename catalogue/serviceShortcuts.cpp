// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/serviceShortcuts.h"

#include "catalogue/categories.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

bool IsShortcut(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Letters outside the first plane come as surrogate pairs.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (!QChar::isLetterOrNumber(QChar::surrogateToUcs4(text[i], text[i + 1])))
                return false;
            ++i;
            continue;
        }
        if (!text[i].isLetterOrNumber())
            return false;
    }
    return true;
}

QStringList ShortcutEntries(const QString &text)
{
    QStringList entries;
    for (const QString &entry : text.split(u','))
        if (const QString trimmed = entry.trimmed(); !trimmed.isEmpty())
            entries << trimmed;
    return entries;
}

QStringList ShortcutsIn(const QString &text)
{
    QStringList shortcuts;
    QStringList folded;
    for (const QString &entry : ShortcutEntries(text)) {
        if (!IsShortcut(entry) || folded.contains(FoldedShortcut(entry)))
            continue;
        shortcuts << entry;
        folded << FoldedShortcut(entry);
    }
    return shortcuts;
}

QString ShortcutsValue(const QStringList &shortcuts)
{
    return shortcuts.join(u',');
}

QString FoldedShortcut(const QString &shortcut)
{
    return shortcut.toCaseFolded();
}

ShortcutTable ShortcutTable::OfOwnServices()
{
    ShortcutTable table;
    for (int c = 1; c <= CategoryCount; ++c) {
        const QList<OwnService> &services = OwnServices(c);
        for (int i = 0; i < services.size(); ++i)
            if (!services[i].shortcuts.isEmpty())
                table.add(c, i, services[i]);
    }
    return table;
}

void ShortcutTable::add(int category, int index, const OwnService &service)
{
    for (const QString &shortcut : service.shortcuts) {
        const QString key = FoldedShortcut(shortcut);
        if (!m_owners.contains(key))
            m_owners.insert(key, {category, index, service.name});
    }
}

std::optional<ShortcutOwner> ShortcutTable::owner(const QString &shortcut) const
{
    const auto found = m_owners.constFind(FoldedShortcut(shortcut));
    if (found == m_owners.cend())
        return std::nullopt;
    return *found;
}

QString ShortcutTakenText(const QString &shortcut, const ShortcutOwner &owner)
{
    return QCoreApplication::translate("ServiceCheck",
                                       "The shortcut \"%1\" is already used by %2 (%3).")
        .arg(shortcut, owner.name, CategoryCaption(owner.category));
}

std::optional<QString> TakenShortcut(const ShortcutTable &table, const OwnService &service,
                                     int category, int index)
{
    for (const QString &shortcut : service.shortcuts) {
        const std::optional<ShortcutOwner> owner = table.owner(shortcut);
        if (owner && !(owner->category == category && owner->index == index))
            return ShortcutTakenText(shortcut, *owner);
    }
    return std::nullopt;
}
