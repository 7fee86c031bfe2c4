// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <limits>

// The one way the program reads a file the user or the desktop names
// (settings, imported service files, pictures, dropped files, desktop
// entries): whatever stands at the path, the read returns at once.
// - Only regular files are read, a link being followed to one: a folder, a
//   named pipe (FIFO), a socket or a device is refused without being opened,
//   and a path that turns into one between the look and the opening is
//   opened without blocking and refused then.
// - At most `maxBytes` are read: a larger file, or one that grows beyond it
//   while it is read, is refused.
// - Otherwise a clear message for the user says why not.

struct FileRead {
    enum class Result : quint8 {
        Read,       // `bytes` holds the whole file
        Missing,    // nothing stands at the path (or a folder on it is missing)
        NotAFile,   // a folder, a named pipe, a socket or a device
        TooLarge,   // more than the limit
        Unreadable, // a regular file that cannot be opened or read, or a link loop
    };
    Result result = Result::Missing;
    QByteArray bytes;
    // One sentence for the user when the file was not read, such as "The
    // file is a named pipe (FIFO), not a regular file."; empty when it was.
    QString error;

    bool ok() const { return result == Result::Read; }
};

// For files the program reads however large they are (its settings).
inline constexpr qint64 NoFileSizeLimit = std::numeric_limits<qint64>::max() - 1;

FileRead ReadFileSafely(const QString &path, qint64 maxBytes);
// The same, for the first `count` bytes of a file of any size (fewer when it
// is shorter): enough to tell what kind of file it is.
FileRead ReadFileStart(const QString &path, qint64 count);

// A size limit as the messages say it: "256 KiB", "8 MiB".
QString FileSizeText(qint64 bytes);
// The one message of a file refused for its size: "The file is larger than
// 256 KiB."
QString FileTooLargeText(qint64 maxBytes);
