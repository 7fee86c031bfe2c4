// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"

#include "about/abouForm.h"
#include "app/main.h"
#include "keywords/newKeyword.h"

void CreateDialogs(TOVForm *owner)
{
    if (NewKeywordForm)
        return;
    NewKeywordForm = new TNewKeywordForm(owner);
    AboutForm = new TAboutForm(owner);
    AboutForm->OpenLinksAs(owner->browserChoice());
}
