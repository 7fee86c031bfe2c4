// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The maker's addresses, in one place. The site lives under a reserved domain.
inline QString MakerHomePage()
{
    return QStringLiteral("http://www.orvanta.example/");
}
inline QString MakerProductsPage()
{
    return QStringLiteral("http://www.orvanta.example/products.php4");
}
inline QString MakerDownloadPage()
{
    return QStringLiteral("http://www.orvanta.example/download.php4");
}
inline QString MakerSiteLabel()
{
    return QStringLiteral("www.orvanta.example");
}
inline QString SupportMailAddress()
{
    return QStringLiteral("support@orvanta.example");
}
