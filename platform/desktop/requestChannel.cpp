// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/requestChannel.h"

#include "platform/desktop/xdgDirectories.h"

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

namespace
{

PeerUserReader &installedPeerReader()
{
    static PeerUserReader instance;
    return instance;
}

// The sender's user id, as the system attached it to the message.
std::optional<unsigned> SenderUser(msghdr &message)
{
    std::optional<unsigned> reported;
    for (cmsghdr *part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
        if (part->cmsg_level == SOL_SOCKET && part->cmsg_type == SCM_CREDENTIALS &&
            part->cmsg_len == CMSG_LEN(sizeof(ucred))) {
            ucred credentials{};
            memcpy(&credentials, CMSG_DATA(part), sizeof credentials);
            reported = credentials.uid;
        }
    }
    return installedPeerReader() ? installedPeerReader()(reported) : reported;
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
    // Else a folder of the program's in the user's cache folder: inside the
    // home folder, where no other user can create it first, as one could in
    // the shared temporary folder.
    const QString cache = XdgDirectoriesFromEnvironment().cacheHome;
    QDir().mkpath(cache);
    const QByteArray own = QFile::encodeName(cache) + "/orvanta";
    mkdir(own.constData(), 0700);
    struct stat status {
    };
    if (lstat(own.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_uid == geteuid() && (status.st_mode & 077) != 0)
        chmod(own.constData(), 0700);
    // A folder of that name that is someone else's, or a link, is not used.
    return IsPrivateFolder(own) ? own : QByteArray();
}

// The address of the socket at a path. A path too long for an address (a
// long runtime or cache folder) is reached through its folder, held open
// while the address is: "/proc/self/fd/N/name".
class SocketAddress
{
public:
    explicit SocketAddress(const QByteArray &path)
    {
        m_address.sun_family = AF_UNIX;
        QByteArray name = path;
        if (size_t(name.size()) >= sizeof m_address.sun_path) {
            const qsizetype slash = path.lastIndexOf('/');
            m_folder = slash <= 0
                           ? -1
                           : open(path.left(slash).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (m_folder < 0)
                return;
            name = "/proc/self/fd/" + QByteArray::number(m_folder) + path.mid(slash);
        }
        if (name.isEmpty() || size_t(name.size()) >= sizeof m_address.sun_path)
            return;
        memcpy(m_address.sun_path, name.constData(), size_t(name.size()));
        m_valid = true;
    }
    ~SocketAddress()
    {
        if (m_folder >= 0)
            close(m_folder);
    }
    SocketAddress(const SocketAddress &) = delete;
    SocketAddress &operator=(const SocketAddress &) = delete;

    bool valid() const { return m_valid; }
    const sockaddr *get() const { return reinterpret_cast<const sockaddr *>(&m_address); }
    socklen_t size() const { return sizeof m_address; }

private:
    sockaddr_un m_address{};
    int m_folder = -1;
    bool m_valid = false;
};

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

// A socket connected to the program listening at `address`, or -1 with
// errno telling why not.
int ConnectToListener(const SocketAddress &address)
{
    const int client = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (client < 0)
        return -1;
    // A program whose queue is full because it does not read is not waited
    // for long.
    const timeval limit{2, 0};
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (connect(client, address.get(), address.size()) == 0)
        return client;
    const int error = errno;
    close(client);
    errno = error;
    return -1;
}

ChannelClaim ClaimLocked(const QByteArray &path, const SocketAddress &address,
                         const std::optional<QByteArray> &request)
{
    if (const int client = ConnectToListener(address); client >= 0) {
        if (!request) {
            close(client);
            return {ChannelClaim::Result::OtherRunning};
        }
        // One message: the running program gets all of it or nothing.
        const bool handedOver = send(client, request->constData(), size_t(request->size()),
                                     MSG_NOSIGNAL) == ssize_t(request->size());
        close(client);
        // A program that did not take the request is not pushed aside: this
        // start goes on without the socket.
        return {handedOver ? ChannelClaim::Result::HandedOver : ChannelClaim::Result::Unavailable};
    }
    const int error = errno;
    // Anything but "nobody reads here" may be a program that is busy.
    if (error != ECONNREFUSED && error != ENOENT && error != EPROTOTYPE)
        return {};

    struct stat status {
    };
    if (lstat(path.constData(), &status) == 0) {
        if (!S_ISSOCK(status.st_mode))
            return {};
        unlink(path.constData());
    }
    const int server = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server < 0)
        return {};
    // The system tells who sent each message.
    const int on = 1;
    if (setsockopt(server, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0 ||
        bind(server, address.get(), address.size()) != 0) {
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

bool HandOverRequest(const QString &socketPath, const QByteArray &request)
{
    const SocketAddress address(QFile::encodeName(socketPath));
    if (!address.valid())
        return false;
    const int client = ConnectToListener(address);
    if (client < 0)
        return false;
    const bool handedOver = send(client, request.constData(), size_t(request.size()),
                                 MSG_NOSIGNAL) == ssize_t(request.size());
    close(client);
    return handedOver;
}

ChannelClaim ClaimRequestChannel(const QString &socketPath,
                                 const std::optional<QByteArray> &request)
{
    const QByteArray path = QFile::encodeName(socketPath);
    const SocketAddress address(path);
    if (!address.valid())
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
    m_notifier = new QSocketNotifier(m_listening, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &RequestServer::readPending);
}

void RequestServer::setReading(bool reading)
{
    m_reading = reading;
    // Messages that came while it was off wake the notifier again.
    m_notifier->setEnabled(reading);
}

void RequestServer::refuse()
{
    setReading(false);
    // Sends to a socket shut for reading fail (EPIPE); the socket stays
    // bound, so that a later start does not take it over meanwhile.
    ::shutdown(m_listening, SHUT_RD);
}

RequestServer::~RequestServer()
{
    close(m_listening);
    // Only our own socket: a later program may have taken the name since.
    struct stat status {
    };
    if (m_inode != 0 && lstat(m_path.constData(), &status) == 0 && status.st_ino == m_inode)
        unlink(m_path.constData());
}

void RequestServer::readPending()
{
    // One more byte than a request may have tells one that is too long.
    QByteArray bytes(m_maxBytes + 1, Qt::Uninitialized);
    while (m_reading) {
        iovec part{bytes.data(), size_t(bytes.size())};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t size = recvmsg(m_listening, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0)
            return;
        const std::optional<unsigned> sender = SenderUser(message);
        if (!sender || *sender != geteuid() || size == 0 || size > m_maxBytes ||
            (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)))
            continue;
        m_received(bytes.left(size));
    }
}

ScopedOverride<PeerUserReader> OverridePeerUser(PeerUserReader reader)
{
    return ScopedOverride<PeerUserReader>(installedPeerReader(), std::move(reader));
}
