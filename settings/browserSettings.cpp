// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/browserSettings.h"

#include "launch/browserChoice.h"
#include "settings/iniFile.h"

using namespace Qt::StringLiterals;

namespace
{

const QString Section = u"Browser"_s;
const QString ApplicationKey = u"Application"_s;
const QString OneWindowKey = u"OneWindow"_s;
const QString PrivateWindowKey = u"PrivateWindow"_s;

} // namespace

void LoadBrowserChoice(IniFile &ini)
{
    ChosenBrowser.application = ini.ReadString(Section, ApplicationKey, QString()).trimmed();
    ChosenBrowser.oneWindow = ini.ReadInteger(Section, OneWindowKey, 0) != 0;
    ChosenBrowser.privateWindow = ini.ReadInteger(Section, PrivateWindowKey, 0) != 0;
}

void SaveBrowserChoice(IniFile &ini)
{
    if (ChosenBrowser.isDefault() && ini.ReadSection(Section).isEmpty())
        return;
    ini.WriteString(Section, ApplicationKey, ChosenBrowser.application);
    ini.WriteInteger(Section, OneWindowKey, ChosenBrowser.oneWindow ? 1 : 0);
    ini.WriteInteger(Section, PrivateWindowKey, ChosenBrowser.privateWindow ? 1 : 0);
}
