#pragma once

#include "platform/scopedOverride.h"

#include <optional>

// Whether the desktop offers a notification area right now. A tray may come
// and go while the program runs (a panel restarted), so callers ask when
// they need to know.
bool SystemTrayAvailable();

// While the guard lives, SystemTrayAvailable() answers `available` (tests).
ScopedOverride<std::optional<bool>> PretendSystemTrayAvailable(bool available);
