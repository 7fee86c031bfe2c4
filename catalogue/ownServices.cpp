// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ownServices.h"

#include "catalogue/serviceNames.h"

#include <algorithm>

namespace
{

struct Category {
    QList<OwnService> own;
    QList<int> hidden;
    QList<ServiceRow> rows;
    bool rowsValid = false;
};

Category &category(int c)
{
    static Category categories[CategoryCount + 1];
    return categories[c];
}

ServiceRow builtInRow(int c, int n)
{
    ServiceRow row;
    row.name = BuiltInServiceName(c, n);
    row.homePage = QString::fromLatin1(HomeTable[c][n]);
    // Row 0 shows its caption, in the user's language.
    row.text = n == 0 ? row.name : row.homePage;
    row.searchTemplate = QString::fromLatin1(SearchTable[c][n]);
    row.placeholder = QStringLiteral("SEARCH_WORD");
    row.encoding = QStringLiteral("UTF-8");
    row.builtInRow = n;
    return row;
}

const QList<ServiceRow> &rowsOf(int c)
{
    Category &cat = category(c);
    if (cat.rowsValid)
        return cat.rows;
    cat.rows.clear();
    cat.rows.reserve(CategoryRowCount[c] + cat.own.size());
    for (int n = 0; n < CategoryRowCount[c]; ++n)
        if (n == 0 || !cat.hidden.contains(n))
            cat.rows.append(builtInRow(c, n));
    for (int i = 0; i < cat.own.size(); ++i) {
        const OwnService &service = cat.own[i];
        ServiceRow row;
        row.text = service.homePage;
        row.name = service.name;
        row.homePage = service.homePage;
        row.searchTemplate = service.searchAddress;
        row.placeholder = KeywordPlaceholder(service.searchAddress);
        row.encoding = service.encoding;
        row.builtInRow = -1;
        row.ownIndex = i;
        cat.rows.append(row);
    }
    cat.rowsValid = true;
    return cat.rows;
}

} // namespace

const QList<OwnService> &OwnServices(int c)
{
    return category(c).own;
}

void SetOwnServices(int c, const QList<OwnService> &services)
{
    Category &cat = category(c);
    cat.own = services;
    cat.rowsValid = false;
}

const QList<int> &HiddenRows(int c)
{
    return category(c).hidden;
}

void SetHiddenRows(int c, const QList<int> &rows)
{
    Category &cat = category(c);
    cat.hidden.clear();
    // Only service rows of the catalogue can be hidden, each once.
    for (const int n : rows)
        if (n >= 1 && n < CategoryRowCount[c] && !cat.hidden.contains(n))
            cat.hidden.append(n);
    std::sort(cat.hidden.begin(), cat.hidden.end());
    cat.rowsValid = false;
}

void ClearOwnServices()
{
    for (int c = 1; c <= CategoryCount; ++c) {
        SetOwnServices(c, {});
        SetHiddenRows(c, {});
    }
}

int ServiceRowCount(int c)
{
    const Category &cat = category(c);
    // The common case needs no list.
    if (cat.own.isEmpty() && cat.hidden.isEmpty())
        return CategoryRowCount[c];
    return int(rowsOf(c).size());
}

const ServiceRow &ServiceRowAt(int c, int n)
{
    return rowsOf(c).at(n);
}

QString KeywordPlaceholder(QStringView address)
{
    // One pass, looking at the characters a placeholder can begin with: every
    // own service's address is asked several times at each start.
    const qsizetype size = address.size();
    // The first "}" at or after where it was last looked for; `size` when none
    // follows there.
    qsizetype close = -1;
    for (qsizetype i = 0; i < size; ++i) {
        switch (address[i].unicode()) {
        case u'S':
            if (address.sliced(i).startsWith(u"SEARCH_WORD"))
                return QStringLiteral("SEARCH_WORD");
            break;
        case u'{':
            if (address.sliced(i).startsWith(u"{searchTerms}"))
                return QStringLiteral("{searchTerms}");
            break;
        case u'%':
            if (i + 1 < size && address[i + 1] == u's')
                return QStringLiteral("%s");
            break;
        case u'\\':
            // A web shortcut's reference ("\{", one character or more, "}")
            // stands for the keyword as a whole.
            if (i + 1 >= size || address[i + 1] != u'{')
                break;
            if (close < i + 2) {
                close = address.indexOf(u'}', i + 2);
                if (close < 0)
                    close = size;
            }
            if (close < size && close > i + 2)
                return address.sliced(i, 2).toString();
            break;
        default:
            break;
        }
    }
    return QString();
}
