// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/endRequests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace
{

// A signal handler may do next to nothing: it writes one byte into a socket
// that the event loop watches, and the loop does the work.
int SignalSocket[2] = {-1, -1};

void onSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(SignalSocket[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

void HandleEndRequests(std::function<void()> saveAndEnd, std::function<void()> save)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, SignalSocket) == 0) {
        auto *notifier = new QSocketNotifier(SignalSocket[1], QSocketNotifier::Read, application);
        QObject::connect(notifier, &QSocketNotifier::activated, application,
                         [saveAndEnd = std::move(saveAndEnd)] {
                             char bytes[64];
                             while (::read(SignalSocket[1], bytes, sizeof bytes) > 0) {
                             }
                             saveAndEnd();
                         });
        struct sigaction action {
        };
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, nullptr);
        ::sigaction(SIGHUP, &action, nullptr);
    }
#if QT_CONFIG(sessionmanager)
    if (auto *gui = qobject_cast<QGuiApplication *>(application)) {
        // The program does not end here: the user may still cancel the
        // logout.
        QObject::connect(gui, &QGuiApplication::commitDataRequest, application,
                         [save = std::move(save)](QSessionManager &) { save(); });
    }
#endif
}
