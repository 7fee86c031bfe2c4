// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Character encodings by the names the C library's converter knows them
// (UTF-8, windows-1251, Shift_JIS, GBK, ISO-8859-5 ...), as web forms submit
// text in them.

// Why a keyword cannot be submitted in the named encoding, as a sentence for
// the user; empty when it can. Names with anything but letters, digits and
// ". _ : -" are refused: the converter would read suffixes such as
// "//IGNORE" as options. So are encodings that do not write ASCII letters,
// digits and punctuation as ASCII does (UTF-16, UTF-32, UTF-7, EBCDIC): the
// search address would carry garbage.
QString EncodingProblem(const QString &encoding);
// Whether it has none.
bool IsKnownEncoding(const QString &encoding);
// Whether the system has a converter of that name at all, whether or not it
// suits an address.
bool HasConverter(const QString &encoding);

// The text's bytes in the named encoding; nothing when the encoding is
// unknown. A character the encoding cannot hold is written as "&#N;" with
// its decimal code point, as browsers submit such characters in a form.
std::optional<QByteArray> EncodeText(const QString &text, const QString &encoding);
