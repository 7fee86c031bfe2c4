// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether the permission bits of an existing file or folder let this program
// write it. Root is held to them as well: a file nobody may write is one the
// user meant to keep as it is.
bool PermitsWriting(const QString &path);
