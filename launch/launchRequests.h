// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// Rows visited by a request on category c with selection top t and bottom b:
// every service row shown when t is 0, else t..b.
QList<int> VisitedRows(int c, int t, int b);

// The parameter text of one search: parameters (BrowserArgs, a blank and the
// template) with the first "SEARCH_WORD" replaced by the encoded keyword, and
// at most 1000 characters kept after it. Empty when there is no placeholder.
QString BuildSearchParameters(const QString &parameters, const QString &keyword);
// An own service's search address for the keyword: its placeholder, the
// first place for the keyword, and every later one (of any of the three
// forms, see KeywordPlaceholder) replaced by the keyword encoded in the
// service's encoding (a blank as "+" in the query, as "%20" in the path or
// the fragment), at most 1000 characters of the address kept after the
// first; or, for a web shortcut's references, each of them replaced
// (shortcutReferences.h). Empty when the address has no such placeholder.
QString BuildSearchAddress(const QString &address, const QString &keyword,
                           const QString &placeholder, const QString &encoding);

struct BrowserChoice;

// One browser start per visited row, on its home page. With a browser choice
// made (or a private window asked for this request), the addresses open as
// the choice says instead (OpenInBrowser).
void OpenHomePages(int c, int t, int b, BrowserChoice &choice, bool privateRequest = false);
// One browser start per visited row, on its search address with the keyword
// in use of category c; with a choice made, as for OpenHomePages.
void RunSearch(int c, int t, int b, BrowserChoice &choice, bool privateRequest = false);
// The two with nothing chosen: the registered browser, one start per row.
void OpenHomePages(int c, int t, int b);
void RunSearch(int c, int t, int b);

// The addresses those two open, in row order: home pages, and the search
// addresses with the keyword (rows without a placeholder give none).
QStringList HomePageAddresses(int c, int t, int b);
QStringList SearchAddresses(int c, int t, int b);
