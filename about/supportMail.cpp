// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/supportMail.h"

#include "about/makerAddresses.h"
#include "platform/session/documentOpener.h"

void OpenSupportMail()
{
    OpenDocument(QLatin1String("mailto:") + SupportMailAddress());
}
