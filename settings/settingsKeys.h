// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The keyword sections' names, which loading and saving share.
inline QString KeywordTypeSection(int c)
{
    using namespace Qt::StringLiterals;
    return u"Type%1"_s.arg(c);
}

inline QString KeywordSearchKey(int n)
{
    using namespace Qt::StringLiterals;
    return u"Search%1"_s.arg(n);
}
