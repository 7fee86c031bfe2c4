// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/fonts.h"

#include "platform/session/fontConfiguration.h"

#include <QFontDatabase>
#include <QHash>

namespace
{

const QString Fallback = QStringLiteral("DejaVu Sans");

// A family the forms ask for, or its stand-in when it is not installed. Asking
// for a missing family by name makes every font request search the fallbacks
// again; one look-up per family is enough.
QString InstalledFamily(const QString &family)
{
    static QHash<QString, QString> resolved;
    auto known = resolved.constFind(family);
    if (known == resolved.constEnd()) {
        // Installed families only: hasFamily() would first ask the font
        // configuration for aliases, which costs more than the list does.
        // The font reader's list comes without waiting for Qt's own.
        const std::optional<QStringList> listed = InstalledFontFamilies();
        const QStringList installed = listed ? *listed : QFontDatabase::families();
        known = resolved.insert(family, installed.contains(family, Qt::CaseInsensitive) ? family
                                                                                        : Fallback);
    }
    return *known;
}

} // namespace

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), Fallback);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), Fallback);
}

QFont PixelFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(InstalledFamily(family));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
