// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <future>

// Loading the desktop's font configuration takes milliseconds, and a window
// needs it before its first word. A start that opens a window begins loading
// it here, on another core, while the window module and its libraries load.
// The font library is opened by name, so that a start that opens no window
// never loads it. The result is ready once the configuration is loaded; it is
// empty (not valid) when the library or a thread cannot be had, and the
// window's font reader then loads the configuration itself.
std::shared_future<void> LoadFontConfigurationEarly();

// Ends an early load that no window will use (the window module could not be
// run): waits for it and releases the configuration, as the window's font
// reader does when the program ends before its window.
void ReleaseFontConfiguration(const std::shared_future<void> &loading);
