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

BrowserChoice LoadBrowserChoice(IniFile &ini)
{
    BrowserChoice choice;
    choice.application = ini.ReadString(Section, ApplicationKey, QString()).trimmed();
    choice.oneWindow = ini.ReadInteger(Section, OneWindowKey, 0) != 0;
    choice.privateWindow = ini.ReadInteger(Section, PrivateWindowKey, 0) != 0;
    return choice;
}

void SaveBrowserChoice(IniFile &ini, const BrowserChoice &choice)
{
    if (choice.isDefault() && ini.ReadSection(Section).isEmpty())
        return;
    ini.WriteString(Section, ApplicationKey, choice.application);
    ini.WriteInteger(Section, OneWindowKey, choice.oneWindow ? 1 : 0);
    ini.WriteInteger(Section, PrivateWindowKey, choice.privateWindow ? 1 : 0);
}
