// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Replacing the settings file without ever leaving it half-written.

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
