// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/closedServices.h"

#include "catalogue/catalogue.h"
#include "catalogue/ownServices.h"

#include <QCoreApplication>
#include <QLatin1StringView>

namespace
{

constexpr ClosedService Closed[] = {
    // Yahoo! closed the search on 8 July 2013 and sends its address to Yahoo!
    // Search.
    {"http://www.altavista.com/", "AltaVista", 2013},
    // Yahoo! closed the search on 4 April 2011 and sends its address to
    // Yahoo! Search.
    {"http://www.alltheweb.com/", "AllTheWeb", 2011},
    // The music archive and its search went on 2 December 2003, when CNET
    // took over the name without the music.
    {"http://www.mp3.com/", "MP3.com", 2003},
};

} // namespace

std::span<const ClosedService> ClosedServices()
{
    return Closed;
}

std::optional<int> ClosingYear(QStringView homePage)
{
    for (const ClosedService &service : Closed)
        if (homePage == QLatin1StringView(service.homePage))
            return service.closedIn;
    return std::nullopt;
}

namespace
{

// The table's row of catalogue row n of category c; none for a running one.
const ClosedService *rowClosing(int c, int n)
{
    const QLatin1StringView home(HomeTable[c][n]);
    for (const ClosedService &service : Closed)
        if (home == QLatin1StringView(service.homePage))
            return &service;
    return nullptr;
}

bool isClosed(int c, int n)
{
    return rowClosing(c, n) != nullptr;
}

} // namespace

QString ClosedServiceText(int c, int n)
{
    if (c < 1 || c > CategoryCount || n < 1 || n >= CategoryRowCount[c])
        return QString();
    const ClosedService *closed = rowClosing(c, n);
    if (!closed)
        return QString();
    // Named as the service was known, which the logo's text may not say.
    return QCoreApplication::translate("ClosedServices", "%1: this search closed in %2")
        .arg(QString::fromUtf8(closed->name), QString::number(closed->closedIn));
}

int ShownClosedRowCount()
{
    int count = 0;
    for (int c = 1; c <= CategoryCount; ++c)
        for (int n = 1; n < CategoryRowCount[c]; ++n)
            if (isClosed(c, n) && !HiddenRows(c).contains(n))
                ++count;
    return count;
}

void HideClosedRows()
{
    for (int c = 1; c <= CategoryCount; ++c) {
        QList<int> hidden = HiddenRows(c);
        for (int n = 1; n < CategoryRowCount[c]; ++n)
            if (isClosed(c, n) && !hidden.contains(n))
                hidden.append(n);
        if (hidden != HiddenRows(c))
            SetHiddenRows(c, hidden);
    }
}
