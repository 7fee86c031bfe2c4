// The window module's entry: the application object, its title, the three
// forms, the message loop, and the requests of this start and later ones.
#include "app/application.h"
#include "app/main.h"
#include "app/windowStart.h"
#include "commandline/requestMessage.h"
#include "platform/desktop/requestChannel.h"
#include "platform/session/fontConfiguration.h"

#include <memory>

extern "C" Q_DECL_EXPORT int OrvantaRunWindow(const WindowStart &start)
{
    StartReadingFontConfiguration();
    // The command line has been read: the application object gets the
    // program's name only, so that a keyword such as "-reverse" is not taken
    // for one of Qt's own options. It keeps a reference to the count.
    int argc = 1;
    Application application(argc, start.argv);
    std::unique_ptr<RequestServer> server;
    if (start.listening >= 0)
        server = std::make_unique<RequestServer>(start.listening, start.socketPath, MaxRequestBytes,
                                                 ActOnHandedOverRequest);
    try {
        SetUpApplication(application);
        CreateForms(application);
        OVForm->show();
        // Once the message loop runs, where an error is shown and the
        // program goes on, as with any command.
        if (!start.request.isEmpty())
            QMetaObject::invokeMethod(
                OVForm, [request = start.request] { OVForm->ActOnRequest(request); },
                Qt::QueuedConnection);
        Application::exec();
    } catch (...) {
        ShowCurrentError();
    }
    server.reset();
    delete OVForm;
    return 0;
}
