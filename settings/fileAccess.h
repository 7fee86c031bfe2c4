// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reading the settings file without ever waiting on what stands at its path.

struct FileContents {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    QByteArray bytes;
};

// The bytes of a regular file, however large, read by ReadFileSafely: a FIFO,
// a device or a directory is never read and counts as Unreadable, as does a
// file that exists but cannot be opened.
FileContents ReadRegularFile(const QString &path);
