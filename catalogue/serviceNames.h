// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The name of built-in service n (1 .. CategoryRowCount[c] - 1) of category c:
// the text its logo shows (resources/pictures/logos.list, name and subtitle),
// which is what assistive technology reads for the row and what the Services
// dialog lists. Row 0 is named by its caption ("All Search Engines"),
// translated where a translation is loaded.
QString BuiltInServiceName(int c, int n);
