// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QSocketNotifier;

// A local socket through which a second start hands its request to the
// program already running, one socket per settings file. It lives in
// $XDG_RUNTIME_DIR, or, when that is unset or open to others, in a folder of
// the program's own (mode 0700) in the user's cache folder ($XDG_CACHE_HOME,
// ~/.cache), which no other user can create first; and only the same user's
// requests are taken. A path of any length works. Plain POSIX and QtCore: a start that hands over
// loads nothing of the window's libraries.
//
// A request is one datagram, which the system hands over whole or not at all,
// with the sender's user id attached (SCM_CREDENTIALS): no half-read requests,
// no connections to keep, and the running program wakes once per request.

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

// Hands `request` to the program listening on the socket, and never takes
// the socket over (a helper process that opens no window). False when no
// program took it.
bool HandOverRequest(const QString &socketPath, const QByteArray &request);

// Takes the requests that arrive on the socket a start has claimed
// (ClaimRequestChannel), each one message, and gives each to `received`.
// Messages of another user and messages longer than `maxBytes` are let go
// unread. Removes its socket file when it goes.
class RequestServer : public QObject
{
public:
    using Receiver = std::function<void(const QByteArray &request)>;
    RequestServer(int listening, const QString &socketPath, qsizetype maxBytes, Receiver received,
                  QObject *parent = nullptr);
    ~RequestServer() override;

    // While not reading, messages wait in the socket, and a start that hands
    // over waits for room there (briefly: see ClaimRequestChannel). Reading
    // stops at once, also between two messages that arrived together.
    void setReading(bool reading);
    bool isReading() const { return m_reading; }
    // From now on no message is taken, and a start that hands one over is
    // told so at once (its send fails) rather than left believing it was
    // taken: for a program that can no longer act on requests.
    void refuse();

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
    bool m_reading = true;
    int m_listening;
    QByteArray m_path;
    unsigned long long m_inode = 0;
    qsizetype m_maxBytes;
    Receiver m_received;
};

// Who sent a message: given the user id the system reported with it
// (nothing when it reported none), the id the server goes by.
using PeerUserReader = std::function<std::optional<unsigned>(std::optional<unsigned> reported)>;
// While the guard lives, the server asks `reader` who a sender is (tests).
ScopedOverride<PeerUserReader> OverridePeerUser(PeerUserReader reader);
