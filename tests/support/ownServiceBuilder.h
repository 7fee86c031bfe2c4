// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ownServices.h"

#include <QAnyStringView>

// An own service for a test: name, home page, search address and encoding.
inline OwnService Service(QAnyStringView name, QAnyStringView home, QAnyStringView search,
                          QAnyStringView encoding = u"UTF-8")
{
    OwnService s;
    s.name = name.toString();
    s.homePage = home.toString();
    s.searchAddress = search.toString();
    s.encoding = encoding.toString();
    return s;
}
