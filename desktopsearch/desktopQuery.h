// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/categories.h"
#include "catalogue/serviceShortcuts.h"
#include "commandline/commandLine.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the desktop's search (GNOME Shell's overview, KRunner) offers for the
// terms a user typed there. The terms joined by one blank are the keyword;
// a first term that names a category, or begins the name of a service, picks
// that category or that service when more terms follow:
//
//   news storm surge   -> "Search News for “storm surge”"
//   yahoo storm        -> "Search Yahoo! (Pages) for “storm”", the same in Images, ...
//   storm surge        -> one result per category, the one in use first
//   wp storm, wp:storm, !wp storm
//                      -> the service whose shortcut is "wp" first, then the
//                         results of the terms as typed; a category's name
//                         keeps its meaning before a shortcut of that name
//
// Results count the services as the window counts them (own services in,
// hidden ones out), so the user's own services must be loaded first.

struct DesktopResult {
    int category = 0;
    QString service; // a service's name; empty for every service of the category
    QString keyword;
    friend bool operator==(const DesktopResult &, const DesktopResult &) = default;
};

// Where each service name first stands in its category, for looking up many
// names at the cost of one pass over the rows: each category's names are
// gathered when first asked for, and kept until clear() (call it whenever
// the services change).
class ServiceRowIndex
{
public:
    // The first row of category c named exactly `name`; 0 for none.
    int rowNamed(int c, const QString &name);
    // The rows of category c whose name begins with a character that folds
    // to `folded` (QChar::toCaseFolded), in order: the only rows whose name
    // can begin with a term that begins so, in any letter case.
    const QList<int> &rowsBeginningWith(int c, char32_t folded);
    // Every category's shortcuts, gathered when first asked for.
    const ShortcutTable &shortcuts();
    void clear();

private:
    std::array<std::optional<QHash<QString, int>>, CategoryCount + 1> m_firstRows;
    std::array<std::optional<QHash<char32_t, QList<int>>>, CategoryCount + 1> m_byFirstLetter;
    std::optional<ShortcutTable> m_shortcuts;
};

// The results for the terms, best first; none for terms that cannot make a
// keyword (a control character or line break, more than the longest keyword).
// Names are looked up in `rows` when given, else in the rows themselves.
QList<DesktopResult> DesktopResults(const QStringList &terms, int categoryInUse = 1,
                                    ServiceRowIndex *rows = nullptr);

// A result's identifier as the desktop keeps it: self-contained, so that a
// result shown before the service ended and came back still activates.
QString DesktopResultId(const DesktopResult &result);
// The result an identifier names, while it is one of ours and its service is
// still there; nothing for anything else. Names are looked up in `rows`
// when given, else in the rows themselves.
std::optional<DesktopResult> DesktopResultFromId(const QString &id,
                                                 ServiceRowIndex *rows = nullptr);

// What the desktop shows of a result: its name says what activating it does,
// its description which services it searches.
struct DesktopResultText {
    QString name;
    QString description;
};
DesktopResultText DescribeDesktopResult(const DesktopResult &result,
                                        ServiceRowIndex *rows = nullptr);

// The request that activating the result makes: the same as
// `orvanta --category C --search [--service NAME] KEYWORD`.
CommandLineRequest DesktopResultRequest(const DesktopResult &result);

// The request of picking the program itself with the terms typed: the window
// with the keyword entered, as `orvanta KEYWORD`; nothing for bad terms.
std::optional<CommandLineRequest> DesktopKeywordRequest(const QStringList &terms);
