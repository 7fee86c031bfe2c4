// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// From start-up on, SIGTERM, SIGHUP and the desktop session's end save the
// settings as closing the main window does; the signals then end the program.
void SaveWhenTheSessionEnds();
