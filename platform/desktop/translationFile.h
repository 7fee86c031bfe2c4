// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// Whether the bytes are a translation file (.qm) whose every part Qt's
// translator can read without leaving it: the blocks, the context table, the
// hash table's entries and each message they lead to lie inside the file.
// Qt trusts a .qm it loads, so a damaged one (a cut-off copy, a disk error)
// makes it read past the end at the first text translated, and the program
// crashes; a file that fails here is not loaded, and texts stay in English.
// A file that names other files to load (dependencies) fails too: they would
// be read past this check.
bool IsSoundTranslationFile(QByteArrayView bytes);
