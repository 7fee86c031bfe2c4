// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/launchRequests.h"

#include "catalogue/ownServices.h"
#include "keywords/keywordHistory.h"
#include "launch/browser.h"
#include "launch/browserChoice.h"
#include "launch/keywordEncoding.h"
#include "servicefiles/shortcutReferences.h"

using namespace Qt::StringLiterals;

namespace
{

const QString Placeholder = u"SEARCH_WORD"_s;
// Characters kept after the placeholder.
constexpr qsizetype TailLimit = 1000;

} // namespace

QList<int> VisitedRows(int c, int t, int b)
{
    // The label row stands for every service of the category.
    const int first = t == 0 ? 1 : t;
    const int last = t == 0 ? ServiceRowCount(c) - 1 : b;
    QList<int> rows;
    for (int n = first; n <= last; ++n)
        rows << n;
    return rows;
}

QString BuildSearchParameters(const QString &parameters, const QString &keyword)
{
    const qsizetype at = parameters.indexOf(Placeholder);
    if (at < 0)
        return QString();
    return parameters.left(at) + EncodeKeyword(keyword) +
           parameters.mid(at + Placeholder.size(), TailLimit);
}

QString BuildSearchAddress(const QString &address, const QString &keyword,
                           const QString &placeholder, const QString &encoding)
{
    const qsizetype at = placeholder.isEmpty() ? -1 : address.indexOf(placeholder);
    if (at < 0)
        return QString();
    if (IsShortcutReference(placeholder))
        return ExpandShortcutReferences(address, keyword, encoding,
                                        [&encoding](const QString &text, bool inQuery) {
                                            return EncodeKeyword(text, encoding, inQuery);
                                        });
    // The template up to its limit, every place for the keyword in it filled;
    // a blank goes in as "+" in the query, as "%20" before it.
    const QString kept = address.left(at + placeholder.size() + TailLimit);
    QString result = address.left(at) + EncodeKeyword(keyword, encoding, InFormQuery(kept, at));
    qsizetype from = at + placeholder.size();
    for (;;) {
        const QString next = KeywordPlaceholder(kept.mid(from));
        if (next.isEmpty() || IsShortcutReference(next))
            break;
        const qsizetype found = kept.indexOf(next, from);
        result += QStringView(kept).mid(from, found - from);
        result += EncodeKeyword(keyword, encoding, InFormQuery(kept, found));
        from = found + next.size();
    }
    result += QStringView(kept).mid(from);
    return result;
}

namespace
{

QString KeywordInUse(int c)
{
    // A slot number from outside 1..9 counts as no keyword: no other slot is read.
    const int slot = KeywordSlotInUse(c);
    return slot == 0 ? QString() : KeywordTable[c][slot];
}

} // namespace

QStringList HomePageAddresses(int c, int t, int b)
{
    QStringList addresses;
    for (const int n : VisitedRows(c, t, b))
        addresses << ServiceRowAt(c, n).homePage;
    return addresses;
}

QStringList SearchAddresses(int c, int t, int b)
{
    const QString keyword = KeywordInUse(c);
    QStringList addresses;
    for (const int n : VisitedRows(c, t, b)) {
        const ServiceRow &row = ServiceRowAt(c, n);
        // The address alone: the browser's own arguments are none of its text.
        const QString address =
            row.builtInRow < 0
                ? BuildSearchAddress(row.searchTemplate, keyword, row.placeholder, row.encoding)
                : BuildSearchParameters(u' ' + row.searchTemplate, keyword).mid(1);
        if (!address.isEmpty())
            addresses << address;
    }
    return addresses;
}

void OpenHomePages(int c, int t, int b, BrowserChoice &choice, bool privateRequest)
{
    OpenInBrowser(HomePageAddresses(c, t, b), privateRequest, choice);
}

void OpenHomePages(int c, int t, int b)
{
    BrowserChoice none;
    OpenHomePages(c, t, b, none);
}

namespace
{

// The parameter text of each start of the registered browser: BrowserArgs, a
// blank and the address, where a built-in service's placeholder is the first
// one of that whole text.
QStringList RegisteredSearchParameters(int c, int t, int b)
{
    const QString keyword = KeywordInUse(c);
    QStringList starts;
    for (const int n : VisitedRows(c, t, b)) {
        const ServiceRow &row = ServiceRowAt(c, n);
        if (row.builtInRow < 0) {
            // An own service's placeholder is looked for in its address only.
            const QString address =
                BuildSearchAddress(row.searchTemplate, keyword, row.placeholder, row.encoding);
            if (!address.isEmpty())
                starts << BrowserArgs + u' ' + address;
            continue;
        }
        // The parameters begin with a blank at least, so a request with a
        // placeholder is never empty.
        const QString request =
            BuildSearchParameters(BrowserArgs + u' ' + row.searchTemplate, keyword);
        if (!request.isEmpty())
            starts << request;
    }
    return starts;
}

} // namespace

void RunSearch(int c, int t, int b, BrowserChoice &choice, bool privateRequest)
{
    if (OpensInRegisteredBrowser(choice, privateRequest))
        OpenInBrowser({}, privateRequest, choice, RegisteredSearchParameters(c, t, b));
    else
        OpenInBrowser(SearchAddresses(c, t, b), privateRequest, choice);
}

void RunSearch(int c, int t, int b)
{
    BrowserChoice none;
    RunSearch(c, t, b, none);
}
