// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The keyword as it goes into a search address: UTF-8, "A-Z a-z 0-9 - . _ ~"
// kept, a blank as "+", every other byte as %XX.
QString EncodeKeyword(const QString &keyword);

// The same in the named encoding (an own service's): the keyword's bytes in
// that encoding, percent-encoded alike. An unknown encoding counts as UTF-8.
QString EncodeKeyword(const QString &keyword, const QString &encoding);

// The same for a place in an own service's address: a blank is "+" only in a
// form-encoded query (`inQuery`); in a path or a fragment it is "%20", as a
// "+" there is a plus sign.
QString EncodeKeyword(const QString &keyword, const QString &encoding, bool inQuery);
