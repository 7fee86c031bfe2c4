#include "platform/desktop/keyFile.h"

#include <QFile>

#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The whole content of a regular file of at most maxBytes. Opened without
// blocking, so that a named pipe is recognised instead of waited on; the
// size is checked again while reading, as the file may grow.
std::optional<QByteArray> ReadSmallRegularFile(const QString &path, qint64 maxBytes)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> content;
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= maxBytes) {
        // One byte more than expected tells a file that grew.
        QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
        qsizetype size = 0;
        bool failed = false;
        while (size <= maxBytes) {
            if (size == bytes.size())
                bytes.resize(qsizetype(maxBytes) + 1);
            const ssize_t got = ::read(fd, bytes.data() + size, size_t(bytes.size() - size));
            if (got < 0 && errno == EINTR)
                continue;
            failed = got < 0;
            if (got <= 0)
                break;
            size += got;
        }
        if (!failed && size <= maxBytes)
            content = bytes.left(size);
    }
    ::close(fd);
    return content;
}

} // namespace

KeyFile ReadKeyFile(const QString &path, qint64 maxBytes)
{
    const std::optional<QByteArray> bytes = ReadSmallRegularFile(path, maxBytes);
    return bytes ? ParseKeyFile(*bytes) : KeyFile();
}

KeyFile ParseKeyFile(const QByteArray &bytes)
{
    KeyFile groups;
    KeyFileGroup *group = nullptr;
    for (const QByteArray &rawLine : bytes.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Keys before the first group and in malformed groups belong nowhere.
            group = line.endsWith(u']') ? &groups[line.mid(1, line.size() - 2)] : nullptr;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!group || equals <= 0)
            continue;
        group->insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return groups;
}

QString UnescapeKeyFileString(const QString &raw)
{
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\' || i + 1 == raw.size()) {
            text += raw[i];
            continue;
        }
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case 's':
            text += u' ';
            break;
        case 'n':
            text += u'\n';
            break;
        case 't':
            text += u'\t';
            break;
        case 'r':
            text += u'\r';
            break;
        case '\\':
            text += u'\\';
            break;
        default: // not an escape: kept as written
            text += u'\\';
            text += next;
        }
    }
    return text;
}

QStringList SplitKeyFileList(const QString &raw)
{
    QStringList items;
    QString item;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'\\' && i + 1 < raw.size() && raw[i + 1] == u';') {
            item += u';';
            ++i;
        } else if (raw[i] == u';') {
            if (!item.isEmpty())
                items << item;
            item.clear();
        } else {
            item += raw[i];
        }
    }
    if (!item.isEmpty())
        items << item;
    return items;
}
