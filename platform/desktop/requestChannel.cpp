#include "platform/desktop/requestChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <chrono>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

struct RequestServer::Connection {
    int descriptor;
    QSocketNotifier *notifier;
    QByteArray bytes;
};

namespace
{

PeerUserReader &installedPeerReader()
{
    static PeerUserReader instance;
    return instance;
}

std::optional<unsigned> PeerUser(int descriptor)
{
    if (installedPeerReader())
        return installedPeerReader()(descriptor);
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

// A folder only this user can enter, or nothing.
bool IsPrivateFolder(const QByteArray &folder)
{
    struct stat status {
    };
    return lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & 077) == 0;
}

QByteArray PrivateFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && IsPrivateFolder(runtime))
        return runtime;
    const QByteArray own = QFile::encodeName(QDir::tempPath()) + "/orvanta-" +
                           QByteArray::number(static_cast<qulonglong>(geteuid()));
    mkdir(own.constData(), 0700);
    // Someone else's folder of that name, or one open to others, is not used.
    return IsPrivateFolder(own) ? own : QByteArray();
}

bool SocketAddress(const QByteArray &path, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

bool SendAll(int descriptor, const QByteArray &bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            send(descriptor, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// Another start holds the lock only for a connect or a bind; a start stopped
// while holding it is not waited for long.
bool Lock(int descriptor)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

ChannelClaim ClaimLocked(const QByteArray &path, const sockaddr_un &address,
                         const std::optional<QByteArray> &request)
{
    const auto *const socketAddress = reinterpret_cast<const sockaddr *>(&address);
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0)
        return {};
    // A program that listens but does not take connections is not waited
    // for long.
    const timeval limit{2, 0};
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (connect(client, socketAddress, sizeof address) == 0) {
        const bool handedOver = request && SendAll(client, *request);
        close(client);
        if (!request)
            return {ChannelClaim::Result::OtherRunning};
        // A program that took the connection but not the whole request is
        // not pushed aside: this start goes on without the socket.
        return {handedOver ? ChannelClaim::Result::HandedOver : ChannelClaim::Result::Unavailable};
    } else {
        const int error = errno;
        close(client);
        // Anything but "nobody listens here" may be a program that is busy.
        if (error != ECONNREFUSED && error != ENOENT)
            return {};
    }

    struct stat status {
    };
    if (lstat(path.constData(), &status) == 0) {
        if (!S_ISSOCK(status.st_mode))
            return {};
        unlink(path.constData());
    }
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server < 0)
        return {};
    if (bind(server, socketAddress, sizeof address) != 0 || listen(server, 16) != 0) {
        close(server);
        return {};
    }
    return {ChannelClaim::Result::Listening, server};
}

} // namespace

QString RequestChannelPath(const QString &settingsPath)
{
    const QByteArray folder = PrivateFolder();
    if (folder.isEmpty())
        return QString();
    const QByteArray key =
        QCryptographicHash::hash(settingsPath.toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QFile::decodeName(folder + "/orvanta-" + key + ".socket");
}

ChannelClaim ClaimRequestChannel(const QString &socketPath,
                                 const std::optional<QByteArray> &request)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address;
    if (!SocketAddress(path, address))
        return {};
    const int lock =
        open((path + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0)
        return {};
    ChannelClaim claim;
    if (Lock(lock))
        claim = ClaimLocked(path, address, request);
    close(lock);
    return claim;
}

RequestServer::RequestServer(int listening, const QString &socketPath, qsizetype maxBytes,
                             Receiver received, QObject *parent)
    : QObject(parent), m_listening(listening), m_path(QFile::encodeName(socketPath)),
      m_maxBytes(maxBytes), m_received(std::move(received))
{
    fcntl(m_listening, F_SETFL, fcntl(m_listening, F_GETFL) | O_NONBLOCK);
    struct stat status {
    };
    if (lstat(m_path.constData(), &status) == 0)
        m_inode = status.st_ino;
    auto *notifier = new QSocketNotifier(m_listening, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &RequestServer::acceptPending);
}

RequestServer::~RequestServer()
{
    for (const auto &connection : m_connections)
        close(connection->descriptor);
    close(m_listening);
    // Only our own socket: a later program may have taken the name since.
    struct stat status {
    };
    if (m_inode != 0 && lstat(m_path.constData(), &status) == 0 && status.st_ino == m_inode)
        unlink(m_path.constData());
}

void RequestServer::acceptPending()
{
    for (;;) {
        const int descriptor = accept4(m_listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        const std::optional<unsigned> peer = PeerUser(descriptor);
        if (!peer || *peer != geteuid()) {
            close(descriptor);
            continue;
        }
        auto *notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        m_connections.push_back(std::make_unique<Connection>(Connection{descriptor, notifier, {}}));
        Connection *connection = m_connections.back().get();
        connect(notifier, &QSocketNotifier::activated, this,
                [this, connection] { readFrom(connection); });
    }
}

void RequestServer::readFrom(Connection *connection)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(connection->descriptor, buffer, sizeof buffer);
        if (n > 0) {
            connection->bytes.append(buffer, n);
            if (connection->bytes.size() > m_maxBytes) {
                drop(connection);
                return;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // The sender has finished (or the connection broke): the request is
        // whole only in the first case.
        const QByteArray bytes = n == 0 ? connection->bytes : QByteArray();
        drop(connection);
        if (!bytes.isEmpty())
            m_received(bytes);
        return;
    }
}

void RequestServer::drop(Connection *connection)
{
    connection->notifier->setEnabled(false);
    connection->notifier->deleteLater();
    close(connection->descriptor);
    std::erase_if(m_connections, [connection](const auto &c) { return c.get() == connection; });
}

ScopedOverride<PeerUserReader> OverridePeerUser(PeerUserReader reader)
{
    return ScopedOverride<PeerUserReader>(installedPeerReader(), std::move(reader));
}
