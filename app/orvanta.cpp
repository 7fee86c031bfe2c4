// Start-up: the application object, its title, the three forms, the message loop.
#include "app/application.h"
#include "app/main.h"
#include "platform/session/fontConfiguration.h"

int main(int argc, char **argv)
{
    StartReadingFontConfiguration();
    Application application(argc, argv);
    try {
        SetUpApplication(application);
        CreateForms(application);
        OVForm->show();
        Application::exec();
    } catch (...) {
        ShowCurrentError();
    }
    delete OVForm;
    return 0;
}
