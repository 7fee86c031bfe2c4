// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Splits a parameter text into arguments the way Windows programs read their
// command line: blanks and tabs separate arguments, double quotes group
// blanks, 2n backslashes before a quote give n backslashes and a quote mark,
// 2n+1 give n backslashes and a literal quote; "" inside quotes is a quote.
QStringList SplitWindowsCommandLine(const QString &parameters);

// Quotes one argument so that SplitWindowsCommandLine gives it back whole.
QString QuoteWindowsArgument(const QString &argument);
