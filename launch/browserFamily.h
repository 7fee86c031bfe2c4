// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a browser's own command line offers for opening addresses, known per
// family of browsers that share it. The one table of them is in the .cpp: a
// browser is placed in a family by the name of the program its desktop entry
// starts, and a browser in no family gets no option of ours, never a guess.
struct BrowserFamily {
    QString name;
    // Names of the programs of the family (as the Exec line's first word
    // names them, or the file a link there leads to).
    QStringList programs;
    // One start that opens its addresses in one new window: the options
    // before a single address, and before several. Nothing when the family
    // has no such start.
    std::optional<QStringList> newWindowOne;
    std::optional<QStringList> newWindowMany;
    // A private window: the options before an address in a start of its own,
    // and before several addresses in one start that opens them all in one
    // new private window. Nothing for the first when the family has no
    // private window; nothing for the second when private addresses each
    // need a start of their own.
    std::optional<QStringList> privateEach;
    std::optional<QStringList> privateMany;

    bool takesOneWindow() const { return newWindowOne && newWindowMany; }
    bool takesPrivateWindow() const { return privateEach.has_value(); }
};

// The family of a browser program, by its file name (a path is allowed);
// nullptr for a program of no known family.
const BrowserFamily *FamilyOfProgram(const QString &program);

// Every known family, in the table's order.
const QList<BrowserFamily> &BrowserFamilies();

// How the addresses of one request reach a browser.
struct WindowRequest {
    bool oneWindow = false;
    bool privateWindow = false;
};

// The argument lists of the starts that open the addresses: the browser's
// own arguments first, then the family's options, then the addresses, each
// an argument of its own. One start for all when one window is asked for and
// the family has it; otherwise one start per address. A private window asked
// of a browser without one gives no start at all: a normal window would keep
// the addresses in the browser's history.
QList<QStringList> BrowserStarts(const BrowserFamily *family, const QStringList &ownArguments,
                                 const QStringList &addresses, WindowRequest request);
