// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowRun.h"

#include "app/application.h"
#include "app/main.h"
#include "app/windowStart.h"
#include "platform/desktop/requestChannel.h"

int RunMainWindow(Application &application, const WindowStart &start, RequestServer *server)
{
    try {
        SetUpApplication(application);
        CreateForms(start.settings);
        EndWithTheMainWindow(application);
        if (server)
            QObject::connect(OVForm, &TOVForm::roomForRequests, server,
                             [server] { server->setReading(true); });
        OVForm->show();
        // Acted on once the message loop runs, where an error is shown and
        // the program goes on, as with any command.
        if (!start.request.isEmpty())
            OVForm->ReceiveRequest(start.request);
        return Application::exec();
    } catch (...) {
        // The box runs a message loop of its own, in which the socket would
        // be read: nothing there may reach a window that is not there.
        if (server)
            server->refuse();
        ShowCurrentError();
    }
    return 0;
}
