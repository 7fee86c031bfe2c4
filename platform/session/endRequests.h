// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Requests from outside to end the program: SIGTERM and SIGHUP (shutdown,
// logout, a closed terminal) and the desktop session's end, which first asks
// every program to save its state. `saveAndEnd` runs on SIGTERM and SIGHUP,
// `save` when the session asks; the session then ends the program itself.
// Both run on the GUI thread, from the event loop, never inside a signal
// handler. Install once, after the application object exists.
void HandleEndRequests(std::function<void()> saveAndEnd, std::function<void()> save);
