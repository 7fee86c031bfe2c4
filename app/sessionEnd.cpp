#include "app/sessionEnd.h"

#include "app/main.h"
#include "platform/error.h"
#include "platform/session/endRequests.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{

// What closing the window does. Nobody is there to answer an error box while
// the system shuts down: a failure goes to the error output instead.
void saveAsClosing()
{
    if (!OVForm)
        return;
    try {
        OVForm->FormClose();
    } catch (const AppError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
    }
}

} // namespace

void SaveWhenTheSessionEnds()
{
    HandleEndRequests(
        [] {
            saveAsClosing();
            QCoreApplication::quit();
        },
        saveAsClosing);
}
