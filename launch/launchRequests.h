#pragma once

#include <QList>
#include <QString>

// Rows visited by a request on category c with selection top t and bottom b:
// every service when t is 0, else t..b.
QList<int> VisitedRows(int c, int t, int b);

// The parameter text of one search: parameters (BrowserArgs, a blank and the
// template) with the first "SEARCH_WORD" replaced by the encoded keyword, and
// at most 1000 characters kept after it. Empty when there is no placeholder.
QString BuildSearchParameters(const QString &parameters, const QString &keyword);

// One browser start per visited row, on its home page.
void OpenHomePages(int c, int t, int b);
// One browser start per visited row, on its search address with the keyword
// in use of category c.
void RunSearch(int c, int t, int b);
