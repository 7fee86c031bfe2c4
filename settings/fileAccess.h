// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Reading and replacing the settings file without ever waiting on what stands
// at its path and without ever leaving it half-written.

struct FileContents {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    QByteArray bytes;
};

// The bytes of a regular file, however large, read by ReadFileSafely: a FIFO,
// a device or a directory is never read and counts as Unreadable, as does a
// file that exists but cannot be opened.
FileContents ReadRegularFile(const QString &path);

// The new contents of a file, written beside it and put in its place in one
// step when committed: a failure or a kill at any moment leaves the old file
// as it was. Every failure raises AppError "Unable to write to <path>".
class FileReplacement
{
public:
    explicit FileReplacement(const QString &path);
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    void write(QByteArrayView bytes);
    // Writes what is buffered, syncs it to disk and renames it over the file.
    void commit();

private:
    [[noreturn]] void fail();
    void flushBuffer();

    QString m_path;
    QByteArray m_target;    // the file that is replaced (a link's target)
    QByteArray m_temporary; // its new contents until the rename
    int m_fd = -1;
    QByteArray m_buffer;
};

// Syncs a file's data to disk (fdatasync); 0 on success. Tests put a failing
// one in place.
using FileSyncHook = std::function<int(int fd)>;
ScopedOverride<FileSyncHook> OverrideFileSync(FileSyncHook hook);
