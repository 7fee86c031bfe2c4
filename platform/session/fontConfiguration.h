// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <future>
#include <optional>

// Every window with text needs the desktop's font configuration and Qt's list
// of the installed fonts, built from it: milliseconds of parsing and listing
// before the first word can be measured. Both happen on another core. The
// reading starts before the application object connects to the display; the
// listing for Qt follows as soon as the application object exists, while the
// main thread builds the forms. The first font the forms measure waits for it.
// When the start began loading the configuration (`loading` is valid), the
// reader waits for that instead of loading it a second time.
void StartReadingFontConfiguration(std::shared_future<void> loading = {});
// Tells the reader that the application object exists, so that it can go on
// to fill Qt's font list. Does nothing when the reading was never started.
void FillFontListInBackground();
// The installed font families, as the font configuration names them, once the
// reading is done; nothing when it was never started.
std::optional<QStringList> InstalledFontFamilies();
// Waits for the reader to end; does nothing when it was never started.
void FinishReadingFontConfiguration();
