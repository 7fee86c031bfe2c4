// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// KDE's web-shortcut references, followed as KDE's URI filter follows them
// (kio's kuriikwsfiltereng.cpp, and its web-shortcut documentation):
//
// - The keyword is cut into words at blanks; a part in double quotes is one
//   word, quotes included. A word "name=value" also sets the named
//   reference "name".
// - \{0} is the whole keyword; \{1}, \{2} ... one word; \{2-4}, \{2-}, \{-3}
//   the words of the range joined by one blank; \{name} a named reference;
//   \{ikw_charset} the shortcut's character set, \{wsc_charset} UTF-8.
// - \{a,b,"text"} tries each in turn: the first reference that has a value
//   (a range: a non-empty one), or the quoted default text, is taken.
// - \{@} is every word no other reference of the address took, joined by one
//   blank. In a shortcut's Query an old-style \1 (its first one) counts as
//   \{@}: WebShortcutAddress() turns it into one.
// - A reference without a value is empty.
//
// Each value goes into the address in the shortcut's character set,
// percent-encoded; a blank as "+" in a form-encoded query, else "%20" (KDE
// writes "%20" everywhere, which a query reads alike).

// Where the address's first reference (a closed "\{...}") begins; -1 when
// it has none.
qsizetype FirstShortcutReference(const QString &address);

// A web shortcut's Query as an own service's search address: where it uses
// only the whole keyword (\{@}, \{0}, an old \1), each becomes
// "{searchTerms}"; otherwise the Query is kept, with its references.
QString WebShortcutAddress(const QString &query);

// Whether a placeholder found by KeywordPlaceholder() is a reference's start.
bool IsShortcutReference(const QString &placeholder);

// Whether place `at` of `address` lies in its form-encoded query: after a
// "?" and before any "#".
bool InFormQuery(QStringView address, qsizetype at);

// How a value goes into the address: the text in the character set,
// percent-encoded, with a blank as "+" where `inQuery` holds, else "%20".
using ReferenceEncoder = std::function<QString(const QString &text, bool inQuery)>;

// The address with its references replaced for `keyword`.
QString ExpandShortcutReferences(const QString &address, const QString &keyword,
                                 const QString &charset, const ReferenceEncoder &encode);
