// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TOVForm;

// The two dialogs, in their order, owned by the main window `owner`; the
// About box's link opens as the window's browser choice says. Nothing
// on the first paint needs them: the main window makes them right after it,
// or earlier when one is asked for first. Once.
void CreateDialogs(TOVForm *owner);
