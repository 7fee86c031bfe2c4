// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/registry.h"

QString ResolveKeyPath(const std::optional<QString> &openKey, const QString &name)
{
    if (name.startsWith(QLatin1Char('\\')))
        return name.mid(1);
    if (!openKey || openKey->isEmpty())
        return name;
    if (name.isEmpty())
        return *openKey;
    return *openKey + QLatin1Char('\\') + name;
}
