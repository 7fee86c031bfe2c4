// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/categories.h"

// The built-in catalogue of search services: six categories, numbered 1..6
// (1 Pages, 2 Images, 3 News, 4 Peoples, 5 MP3, 6 Software). Entry 0 of each
// table exists only so that the category number indexes it; it holds nothing.
//
// Row 0 of every category is the label row that stands for all its services;
// rows 1 .. CategoryRowCount[c] - 1 are services in catalogue order. Callers
// stay within these ranges: the tables test no index.

extern const int CategoryRowCount[CategoryCount + 1];

// HomeTable[c][n]: row 0 the category label, other rows the home-page address.
extern const char *const *const HomeTable[CategoryCount + 1];
// SearchTable[c][n]: row 0 the same label, other rows the search-request
// template with the placeholder "SEARCH_WORD" in its query.
extern const char *const *const SearchTable[CategoryCount + 1];
