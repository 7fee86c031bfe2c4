// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/fileReplacement.h"

#include "platform/error.h"
#include "platform/fileDescriptor.h"
#include "settings/writePermission.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

FileSyncHook &syncHook()
{
    static FileSyncHook hook = [](int fd) { return ::fdatasync(fd); };
    return hook;
}

// A temporary file of a save is named after the file it replaces, with this
// between the name and six random letters.
constexpr char TemporaryInfix[] = ".saving.";
constexpr int RandomLetters = 6;

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

QByteArray folderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    return slash < 0    ? QByteArrayLiteral(".")
           : slash == 0 ? QByteArrayLiteral("/")
                        : file.left(slash);
}

QByteArray nameOf(const QByteArray &file)
{
    return file.mid(file.lastIndexOf('/') + 1);
}

// Temporary files left by saves that were killed. A save holds a lock on its
// temporary file while it lives, which its end releases however it ends: a
// file whose lock can be taken belongs to no running save.
void removeLeftovers(const QByteArray &target)
{
    const QByteArray folder = folderOf(target);
    const QByteArray prefix = nameOf(target) + TemporaryInfix;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + RandomLetters)
            continue;
        const Descriptor fd(
            ::openat(dirFd, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        struct stat opened {
        };
        struct stat named {
        };
        if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

QByteArray randomLetters()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray text;
    for (int i = 0; i < RandomLetters; ++i)
        text += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return text;
}

} // namespace

ScopedOverride<FileSyncHook> OverrideFileSync(FileSyncHook hook)
{
    return ScopedOverride<FileSyncHook>(syncHook(), std::move(hook));
}

FileReplacement::FileReplacement(const QString &path) : m_path(path)
{
    // A link is followed: the file it names gets the new contents, and the
    // link stays.
    QByteArray target = QFile::encodeName(path);
    struct stat status {
    };
    bool exists = false;
    if (::lstat(target.constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(target.constData(), resolved))
            fail();
        target = resolved;
    }
    if (::stat(target.constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode) || !PermitsWriting(QFile::decodeName(target)))
            fail();
        exists = true;
    }
    m_target = target;
    removeLeftovers(m_target);

    const QByteArray stem = folderOf(m_target) + '/' + nameOf(m_target) + TemporaryInfix;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temporary = stem + randomLetters();
        // Created with the usual 0666 less the umask, as any new file.
        m_fd = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_temporary.clear();
        fail();
    }
    // Held until the end of this save, so that another save sees the file is
    // in use; if another one took it away first, this save cannot go on.
    struct stat opened {
    };
    struct stat named {
    };
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(m_fd, &opened) != 0 ||
        ::stat(m_temporary.constData(), &named) != 0 || named.st_ino != opened.st_ino)
        fail();
    if (exists) {
        // The new file keeps the old one's permissions and, for root, owner.
        if (::fchmod(m_fd, status.st_mode & 07777) != 0)
            fail();
        if (::geteuid() == 0 && ::fchown(m_fd, status.st_uid, status.st_gid) != 0)
            fail();
    }
}

FileReplacement::~FileReplacement()
{
    if (m_fd >= 0) {
        ::unlink(m_temporary.constData());
        ::close(m_fd);
    }
}

void FileReplacement::fail()
{
    if (m_fd >= 0) {
        ::unlink(m_temporary.constData());
        ::close(m_fd);
        m_fd = -1;
    }
    throw AppError(QCoreApplication::translate("Settings", "Unable to write to %1").arg(m_path));
}

void FileReplacement::flushBuffer()
{
    if (!writeAll(m_fd, m_buffer.constData(), m_buffer.size()))
        fail();
    m_buffer.clear();
}

void FileReplacement::write(QByteArrayView bytes)
{
    constexpr qsizetype BufferSize = 1 << 16;
    if (m_buffer.size() + bytes.size() <= BufferSize) {
        m_buffer.append(bytes);
        return;
    }
    flushBuffer();
    if (bytes.size() >= BufferSize) {
        if (!writeAll(m_fd, bytes.data(), bytes.size()))
            fail();
    } else {
        m_buffer.append(bytes);
    }
}

void FileReplacement::commit()
{
    flushBuffer();
    // Renamed before its data is on disk, a crash could leave an empty file
    // in place of the old one: the sync must succeed first.
    if (syncHook()(m_fd) != 0 || ::rename(m_temporary.constData(), m_target.constData()) != 0)
        fail();
    // The rename itself reaches the disk with the folder.
    const Descriptor folder(
        ::open(folderOf(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    ::close(m_fd);
    m_fd = -1;
}
