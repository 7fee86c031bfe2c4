#pragma once

#include "platform/desktop/scopedOverride.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A local socket through which a second start hands its request to the
// program already running, one socket per settings file. It lives in
// $XDG_RUNTIME_DIR, or in a folder of the user's own under the temporary
// folder (mode 0700) when that is unset, and only the same user's requests
// are taken. Plain POSIX and QtCore: a start that hands over loads nothing of
// the window's libraries.

// The socket of the program that keeps its settings in `settingsPath`; empty
// when there is no private folder to put it in.
QString RequestChannelPath(const QString &settingsPath);

struct ChannelClaim {
    enum class Result {
        HandedOver,   // a running program took the request
        Listening,    // no program listened: this start does now, on `listening`
        OtherRunning, // a program listens; nothing was handed to it (a look only)
        Unavailable   // no channel to be had; the start goes on without one
    };
    Result result = Result::Unavailable;
    int listening = -1; // the listening socket, when Listening
};

// One start at a time, under a lock beside the socket: hands `request` to
// the program listening there, or, when none does, takes the socket over
// (removing one left by a program that has ended). Without a request it only
// looks: a program already listening is left alone.
ChannelClaim ClaimRequestChannel(const QString &socketPath,
                                 const std::optional<QByteArray> &request);

// Takes the requests that arrive on a listening socket (from
// ClaimRequestChannel) and gives each, once its sender has finished, to
// `received`. Connections of another user are closed unread; one that sends
// more than `maxBytes` is dropped. Removes its socket file when it goes.
class RequestServer : public QObject
{
public:
    using Receiver = std::function<void(const QByteArray &request)>;
    RequestServer(int listening, const QString &socketPath, qsizetype maxBytes, Receiver received,
                  QObject *parent = nullptr);
    ~RequestServer() override;

private:
    struct Connection;
    void acceptPending();
    void readFrom(Connection *connection);
    void drop(Connection *connection);

    int m_listening;
    QByteArray m_path;
    unsigned long long m_inode = 0;
    qsizetype m_maxBytes;
    Receiver m_received;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

// The user id of the process at the other end of a connected socket, or
// nothing when the system does not say.
using PeerUserReader = std::function<std::optional<unsigned>(int descriptor)>;
// While the guard lives, the server asks `reader` who a peer is (tests).
ScopedOverride<PeerUserReader> OverridePeerUser(PeerUserReader reader);
