// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/serviceShortcut.h"

#include "catalogue/categories.h"
#include "catalogue/ownServices.h"

#include <QCoreApplication>

namespace
{

bool namesARow(int c, const QString &name)
{
    for (int n = 1; n < ServiceRowCount(c); ++n)
        if (ServiceRowAt(c, n).name == name)
            return true;
    return false;
}

} // namespace

QString ResolveServiceShortcut(CommandLineRequest &request, const ShortcutTable &shortcuts)
{
    if (request.service.isEmpty())
        return QString();
    const int given = request.category;
    // A service of the category given keeps its name's meaning.
    if (given != 0 && namesARow(given, request.service))
        return QString();
    if (const std::optional<ShortcutOwner> owner = shortcuts.owner(request.service)) {
        request.category = owner->category;
        request.service = owner->name;
        return QString();
    }
    if (given != 0)
        return QString();
    for (int c = 1; c <= CategoryCount; ++c)
        if (namesARow(c, request.service))
            return QString();
    return QCoreApplication::translate("CommandLine",
                                       "no service has the shortcut or the name '%1'")
        .arg(request.service);
}
