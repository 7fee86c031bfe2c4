// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Orvanta's start-up as the program runs it, with the first-paint report
// hooked onto the main window before it is shown.
#include "bench/firstPaint.h"

#include "app/application.h"
#include "app/main.h"
#include "platform/session/fontConfiguration.h"
#include "settings/settingsLocation.h"

int main(int argc, char **argv)
{
    StartClock();
    StartReadingFontConfiguration();
    Application application(argc, argv);
    SetUpApplication(application);
    CreateForms(ProgramSettingsLocation());
    EndWithTheMainWindow(application);
    ReportFirstPaint(OVForm);
    OVForm->show();
    return Application::exec();
}
