// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window module's entry: the application object, the requests of later
// starts, and the main window (RunMainWindow).
#include "app/application.h"
#include "app/main.h"
#include "app/windowRun.h"
#include "app/windowStart.h"
#include "commandline/requestMessage.h"
#include "platform/desktop/requestChannel.h"
#include "platform/session/fontConfiguration.h"

#include <memory>

// The module's one exported symbol; its name carries WindowStartVersion.
extern "C" Q_DECL_EXPORT int OrvantaRunWindow3(const WindowStart &start)
{
    StartReadingFontConfiguration(start.fontConfiguration);
    // The command line has been read: the application object gets the
    // program's name only, so that a keyword such as "-reverse" is not taken
    // for one of Qt's own options. It keeps a reference to the count.
    int argc = 1;
    Application application(argc, start.argv);
    std::unique_ptr<RequestServer> server;
    if (start.listening >= 0)
        server = std::make_unique<RequestServer>(start.listening, start.socketPath, MaxRequestBytes,
                                                 [&server](const QByteArray &bytes) {
                                                     ActOnHandedOverRequest(bytes);
                                                     // Requests waiting behind a dialog are
                                                     // bounded: once they fill their room, later
                                                     // starts wait in the socket.
                                                     if (OVForm && !OVForm->RoomForRequests())
                                                         server->setReading(false);
                                                 });
    const int exitCode = RunMainWindow(application, start, server.get());
    server.reset();
    delete OVForm;
    return exitCode;
}
