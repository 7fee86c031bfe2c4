// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopsearch/desktopQuery.h"

#include "catalogue/catalogue.h"
#include "catalogue/categories.h"
#include "catalogue/ownServices.h"

#include <QCoreApplication>
#include <QSet>
#include <QUrl>

#include <numeric>

namespace
{

using namespace Qt::StringLiterals;

// A service is picked by a first term of at least this many letters.
constexpr qsizetype ServicePrefixLength = 3;
// How many services a description names before "and N more".
constexpr int NamedServices = 3;

// The category a term names (any letter case), 0 for none: its name, or its
// caption in the user's language ("nachrichten" in German) as the results
// show it; numbers do not count here, where "3 little pigs" is a keyword.
int CategoryOfTerm(const QString &term)
{
    const int c = CategoryNamed(term);
    if (c != 0)
        return term != QString::number(c) ? c : 0;
    for (int caption = 1; caption <= CategoryCount; ++caption)
        if (term.compare(CategoryCaption(caption), Qt::CaseInsensitive) == 0)
            return caption;
    return 0;
}

// The categories in the order results list them: the one in use first.
QList<int> CategoryOrder(int categoryInUse)
{
    QList<int> order;
    if (categoryInUse >= 1 && categoryInUse <= CategoryCount)
        order << categoryInUse;
    for (int c = 1; c <= CategoryCount; ++c) {
        if (c != categoryInUse)
            order << c;
    }
    return order;
}

// Row of the service named exactly `name` in category c, 0 for none: from
// the index when there is one, else by one pass over the rows.
int RowNamed(int c, const QString &name, ServiceRowIndex *rows)
{
    if (rows)
        return rows->rowNamed(c, name);
    for (int n = 1; n < ServiceRowCount(c); ++n) {
        if (ServiceRowAt(c, n).name == name)
            return n;
    }
    return 0;
}

// The first character of a text, folded; 0 for an empty text.
char32_t FoldedFirst(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const char32_t first = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate()
                               ? QChar::surrogateToUcs4(text[0], text[1])
                               : char32_t(text[0].unicode());
    return QChar::toCaseFolded(first);
}

// The results of a first term that begins services' names: one per name and
// category, in row order. With an index, only the rows whose name begins
// with the term's first letter are looked at, else every row once; names are
// compared only with the others that match.
QList<DesktopResult> NamedServiceResults(const QString &first, const QString &rest,
                                         int categoryInUse, ServiceRowIndex *rows)
{
    QList<DesktopResult> results;
    QList<int> every;
    for (const int c : CategoryOrder(categoryInUse)) {
        QSet<QString> named;
        if (!rows) {
            every.resize(ServiceRowCount(c) - 1);
            std::iota(every.begin(), every.end(), 1);
        }
        for (const int n : rows ? rows->rowsBeginningWith(c, FoldedFirst(first)) : every) {
            const QString &name = ServiceRowAt(c, n).name;
            if (!name.startsWith(first, Qt::CaseInsensitive))
                continue;
            // Two rows of one name are one result: the first is searched.
            const qsizetype before = named.size();
            named.insert(name);
            if (named.size() != before && ServiceNameProblem(name).isEmpty())
                results.append({c, name, rest});
        }
    }
    return results;
}

// The service a shortcut names, searched for the rest of the terms: "wp
// storm", KDE's "wp:storm" and the bang form "!wp storm". A first term that
// names a category is no shortcut; "!news" and "news:" still are.
std::optional<DesktopResult> ShortcutResult(const QStringList &terms, ServiceRowIndex *rows)
{
    const QString &first = terms.first();
    QStringList rest = terms.mid(1);
    QString key = first;
    if (first.startsWith(u'!')) {
        key = first.mid(1);
    } else if (const qsizetype colon = first.indexOf(u':'); colon > 0) {
        key = first.left(colon);
        if (colon + 1 < first.size())
            rest.prepend(first.mid(colon + 1));
    } else if (CategoryOfTerm(first) != 0) {
        return std::nullopt;
    }
    const QString keyword = rest.join(u' ');
    if (keyword.isEmpty() || !KeywordProblem(keyword).isEmpty() || !IsShortcut(key))
        return std::nullopt;
    const std::optional<ShortcutOwner> owner =
        rows ? rows->shortcuts().owner(key) : ShortcutTable::OfOwnServices().owner(key);
    if (!owner || !ServiceNameProblem(owner->name).isEmpty())
        return std::nullopt;
    return DesktopResult{owner->category, owner->name, keyword};
}

QString Quoted(const QString &keyword)
{
    return u"\u201c"_s + keyword + u"\u201d"_s;
}

// The results of the terms without shortcuts.
QList<DesktopResult> OrdinaryResults(const QStringList &terms, int categoryInUse,
                                     ServiceRowIndex *rows)
{
    const QString keyword = terms.join(u' ');
    const QString first = terms.first();
    const QString rest = terms.mid(1).join(u' ');
    const bool restIsKeyword = terms.size() > 1 && KeywordProblem(rest).isEmpty();

    if (const int c = CategoryOfTerm(first); c != 0 && restIsKeyword)
        return {{c, QString(), rest}};

    QList<DesktopResult> results;
    if (restIsKeyword && first.size() >= ServicePrefixLength)
        results = NamedServiceResults(first, rest, categoryInUse, rows);
    if (!results.isEmpty())
        return results;
    for (const int c : CategoryOrder(categoryInUse))
        results.append({c, QString(), keyword});
    return results;
}

// Separates the parts of an identifier; a keyword never holds it (no control
// characters), a service name is percent-encoded.
constexpr QChar IdSeparator = u':';

} // namespace

QList<DesktopResult> DesktopResults(const QStringList &terms, int categoryInUse,
                                    ServiceRowIndex *rows)
{
    const QString keyword = terms.join(u' ');
    if (!KeywordProblem(keyword).isEmpty())
        return {};
    QList<DesktopResult> results = OrdinaryResults(terms, categoryInUse, rows);
    // The one service a shortcut names comes first, once.
    if (const std::optional<DesktopResult> named = ShortcutResult(terms, rows)) {
        results.removeAll(*named);
        results.prepend(*named);
    }
    return results;
}

QString DesktopResultId(const DesktopResult &result)
{
    return QString::number(result.category) + IdSeparator +
           QString::fromLatin1(QUrl::toPercentEncoding(result.service)) + IdSeparator +
           result.keyword;
}

int ServiceRowIndex::rowNamed(int c, const QString &name)
{
    if (c < 1 || c > CategoryCount)
        return 0;
    std::optional<QHash<QString, int>> &firstRows = m_firstRows[c];
    if (!firstRows) {
        firstRows.emplace();
        const int count = ServiceRowCount(c);
        firstRows->reserve(count);
        for (int n = count - 1; n >= 1; --n)
            firstRows->insert(ServiceRowAt(c, n).name, n);
    }
    return firstRows->value(name, 0);
}

const QList<int> &ServiceRowIndex::rowsBeginningWith(int c, char32_t folded)
{
    static const QList<int> none;
    if (c < 1 || c > CategoryCount)
        return none;
    std::optional<QHash<char32_t, QList<int>>> &byLetter = m_byFirstLetter[c];
    if (!byLetter) {
        byLetter.emplace();
        const int count = ServiceRowCount(c);
        for (int n = 1; n < count; ++n)
            (*byLetter)[FoldedFirst(ServiceRowAt(c, n).name)].append(n);
    }
    const auto found = byLetter->constFind(folded);
    return found == byLetter->cend() ? none : *found;
}

const ShortcutTable &ServiceRowIndex::shortcuts()
{
    if (!m_shortcuts)
        m_shortcuts = ShortcutTable::OfOwnServices();
    return *m_shortcuts;
}

void ServiceRowIndex::clear()
{
    m_shortcuts.reset();
    for (std::optional<QHash<QString, int>> &firstRows : m_firstRows)
        firstRows.reset();
    for (std::optional<QHash<char32_t, QList<int>>> &byLetter : m_byFirstLetter)
        byLetter.reset();
}

std::optional<DesktopResult> DesktopResultFromId(const QString &id, ServiceRowIndex *rows)
{
    const qsizetype firstSeparator = id.indexOf(IdSeparator);
    const qsizetype secondSeparator = id.indexOf(IdSeparator, firstSeparator + 1);
    if (firstSeparator != 1 || secondSeparator < 0)
        return std::nullopt;
    DesktopResult result;
    result.category = id.left(1).toInt();
    const QString encodedService = id.mid(2, secondSeparator - 2);
    result.service = QUrl::fromPercentEncoding(encodedService.toLatin1());
    result.keyword = id.mid(secondSeparator + 1);
    if (result.category < 1 || result.category > CategoryCount ||
        !KeywordProblem(result.keyword).isEmpty() || DesktopResultId(result) != id)
        return std::nullopt;
    // A service removed or hidden since the result was shown starts nothing.
    if (!result.service.isEmpty() && RowNamed(result.category, result.service, rows) == 0)
        return std::nullopt;
    return result;
}

DesktopResultText DescribeDesktopResult(const DesktopResult &result, ServiceRowIndex *rows)
{
    // The category as its button shows it, in the user's language; service
    // names are never translated.
    const QString category = CategoryCaption(result.category);
    if (!result.service.isEmpty()) {
        const ServiceRow &row =
            ServiceRowAt(result.category, RowNamed(result.category, result.service, rows));
        return {QCoreApplication::translate("DesktopSearch", "Search %1 (%2) for %3")
                    .arg(result.service, category, Quoted(result.keyword)),
                QCoreApplication::translate("DesktopSearch", "One %1 service: %2")
                    .arg(category, row.homePage)};
    }
    const int count = ServiceRowCount(result.category) - 1;
    QStringList names;
    for (int n = 1; n <= count && n <= NamedServices; ++n)
        names << ServiceRowAt(result.category, n).name;
    QString description;
    if (count == 0)
        description = QCoreApplication::translate("DesktopSearch", "No services");
    else if (count == 1)
        description =
            QCoreApplication::translate("DesktopSearch", "1 service: %1").arg(names.join(u", "_s));
    else if (count > NamedServices)
        description = QCoreApplication::translate("DesktopSearch", "%1 services: %2 and %3 more")
                          .arg(QString::number(count), names.join(u", "_s),
                               QString::number(count - NamedServices));
    else
        description = QCoreApplication::translate("DesktopSearch", "%1 services: %2")
                          .arg(QString::number(count), names.join(u", "_s));
    return {QCoreApplication::translate("DesktopSearch", "Search %1 for %2")
                .arg(category, Quoted(result.keyword)),
            description};
}

CommandLineRequest DesktopResultRequest(const DesktopResult &result)
{
    CommandLineRequest request;
    request.category = result.category;
    request.keyword = result.keyword;
    request.search = true;
    request.service = result.service;
    return request;
}

std::optional<CommandLineRequest> DesktopKeywordRequest(const QStringList &terms)
{
    const QString keyword = terms.join(u' ');
    if (!KeywordProblem(keyword).isEmpty())
        return std::nullopt;
    CommandLineRequest request;
    request.keyword = keyword;
    return request;
}
