// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How searches open: the Browser dialog of the Options menu.
#include "app/main.h"

#include "launch/installedBrowsers.h"
#include "launch/browserForm.h"
#include "platform/desktop/xdgDirectories.h"

void TOVForm::Browser1Click(QObject *)
{
    const XdgDirectories dirs = XdgDirectoriesFromEnvironment();
    TBrowserForm form(InstalledBrowsers(dirs), DesktopDefaultBrowserName(dirs), m_browserChoice,
                      this);
    // Kept when the window closes, with the other settings.
    if (form.exec() == QDialog::Accepted)
        m_browserChoice = form.choice();
}
