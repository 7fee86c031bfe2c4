// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window module's entry: the application object, its title, the three
// forms, the message loop, and the requests of this start and later ones.
#include "app/application.h"
#include "app/main.h"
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
    int exitCode = 0;
    try {
        SetUpApplication(application);
        CreateForms(start.settings);
        EndWithTheMainWindow(application);
        if (server)
            QObject::connect(OVForm, &TOVForm::roomForRequests, server.get(),
                             [&server] { server->setReading(true); });
        OVForm->show();
        // Acted on once the message loop runs, where an error is shown and
        // the program goes on, as with any command.
        if (!start.request.isEmpty())
            OVForm->ReceiveRequest(start.request);
        exitCode = Application::exec();
    } catch (...) {
        ShowCurrentError();
    }
    server.reset();
    delete OVForm;
    return exitCode;
}
