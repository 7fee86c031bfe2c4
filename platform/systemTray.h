#pragma once

#include <optional>

// Whether the desktop offers a notification area right now. A tray may come
// and go while the program runs (a panel restarted), so callers ask when
// they need to know. Tests can pretend either way.
bool SystemTrayAvailable();
void SetSystemTrayAvailableOverride(std::optional<bool> available);
