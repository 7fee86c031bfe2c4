// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// Where the extension of the file a path names begins: at the last full stop
// of the file name, a folder's name never counts; the path's length when the
// name has no full stop. "/x/Search.exe" gives 9 (".exe"), "/opt/a.b/orvanta"
// gives 16 (none).
inline qsizetype ExtensionStart(QStringView path)
{
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= nameStart ? dot : path.size();
}
