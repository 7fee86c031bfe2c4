// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/closedServices.h"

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
