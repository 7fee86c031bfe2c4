// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safeFileRead.h"

#include "platform/fileDescriptor.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

FileRead refused(FileRead::Result result, const QString &error)
{
    FileRead read;
    read.result = result;
    read.error = error;
    return read;
}

FileRead unreadable(int error)
{
    return refused(FileRead::Result::Unreadable,
                   QCoreApplication::translate("SafeFileRead", "The file cannot be read: %1.")
                       .arg(qt_error_string(error)));
}

// What stands at the path, when it is no regular file: whole sentences, which
// a translation can put in its own order.
QString notAFileText(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("SafeFileRead",
                                           "The file is a folder, not a regular file.");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("SafeFileRead",
                                           "The file is a named pipe (FIFO), not a regular file.");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("SafeFileRead",
                                           "The file is a socket, not a regular file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("SafeFileRead",
                                           "The file is a device, not a regular file.");
    return QCoreApplication::translate("SafeFileRead",
                                       "The file is no ordinary file, not a regular file.");
}

FileRead notAFile(mode_t mode)
{
    return refused(FileRead::Result::NotAFile, notAFileText(mode));
}

FileRead tooLarge(qint64 maxBytes)
{
    return refused(FileRead::Result::TooLarge, FileTooLargeText(maxBytes));
}

} // namespace

QString FileSizeText(qint64 bytes)
{
    constexpr qint64 MiB = 1024 * 1024;
    if (bytes >= MiB && bytes % MiB == 0)
        return QCoreApplication::translate("SafeFileRead", "%1 MiB").arg(bytes / MiB);
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QCoreApplication::translate("SafeFileRead", "%1 KiB").arg(bytes / 1024);
    return QCoreApplication::translate("SafeFileRead", "%1 bytes").arg(bytes);
}

QString FileTooLargeText(qint64 maxBytes)
{
    return QCoreApplication::translate("SafeFileRead", "The file is larger than %1.")
        .arg(FileSizeText(maxBytes));
}

namespace
{

// Opens the regular file at `name` without blocking, or says why not; a file
// larger than `maxBytes` is refused unless only its start is asked for.
FileRead openRegular(const QByteArray &name, qint64 maxBytes, bool startOnly, int *descriptor,
                     struct stat *status)
{
    if (name.isEmpty())
        return refused(FileRead::Result::Missing,
                       QCoreApplication::translate("SafeFileRead", "The file does not exist."));
    // A device is not even opened: opening some (a tape, a modem) does
    // something by itself.
    if (::stat(name.constData(), status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return refused(FileRead::Result::Missing,
                           QCoreApplication::translate("SafeFileRead", "The file does not exist."));
        return unreadable(errno);
    }
    if (!S_ISREG(status->st_mode))
        return notAFile(status->st_mode);
    if (status->st_size > maxBytes && !startOnly)
        return tooLarge(maxBytes);

    // Without blocking: what was a file a moment ago may be a pipe by now.
    *descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (*descriptor < 0)
        return errno == ENOENT || errno == ENOTDIR
                   ? refused(
                         FileRead::Result::Missing,
                         QCoreApplication::translate("SafeFileRead", "The file does not exist."))
                   : unreadable(errno);
    if (::fstat(*descriptor, status) != 0)
        return unreadable(errno);
    if (!S_ISREG(status->st_mode))
        return notAFile(status->st_mode);
    if (status->st_size > maxBytes && !startOnly)
        return tooLarge(maxBytes);
    FileRead opened;
    opened.result = FileRead::Result::Read;
    return opened;
}

} // namespace

FileRead ReadFileSafely(const QString &path, qint64 maxBytes)
{
    struct stat status {
    };
    int descriptor = -1;
    const FileRead opened =
        openRegular(QFile::encodeName(path), maxBytes, false, &descriptor, &status);
    const Descriptor fd(descriptor);
    if (!opened.ok())
        return opened;

    // Straight into a buffer of the file's size and one byte more, which
    // tells a file that grew; grown while the limit allows.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes)
                return tooLarge(maxBytes);
            bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, got * 2 + 65536)));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unreadable(errno);
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes)
        return tooLarge(maxBytes);
    bytes.resize(qsizetype(got));
    FileRead read;
    read.result = FileRead::Result::Read;
    read.bytes = std::move(bytes);
    return read;
}

FileRead ReadFileStart(const QString &path, qint64 count)
{
    struct stat status {
    };
    int descriptor = -1;
    const FileRead opened = openRegular(QFile::encodeName(path), count, true, &descriptor, &status);
    const Descriptor fd(descriptor);
    if (!opened.ok())
        return opened;
    QByteArray bytes(qsizetype(std::max<qint64>(0, count)), Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unreadable(errno);
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(qsizetype(got));
    FileRead read;
    read.result = FileRead::Result::Read;
    read.bytes = std::move(bytes);
    return read;
}
