// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"

#include <optional>

// Whether the desktop offers a notification area right now. A tray may come
// and go while the program runs (a panel restarted), so callers ask when
// they need to know.
bool SystemTrayAvailable();

// Whether a StatusNotifier host is registered on the session bus (Plasma,
// most panels, GNOME with its AppIndicator extension). Qt then shows the tray
// icon through it, on X11 as on Wayland, and the host draws the icon's menu.
// No session bus, or none known to this process, counts as no host: no bus is
// started to ask.
bool StatusNotifierHostRegistered();

// Whether showing a tray icon can have an effect: through a StatusNotifier
// host, or on X11 (Qt docks the icon when a tray appears later). Elsewhere
// showing one only draws a warning from Qt.
bool TrayIconCanShow(bool statusNotifierHost);

// While the guard lives, SystemTrayAvailable() and TrayIconCanShow() answer
// `available` (tests).
ScopedOverride<std::optional<bool>> PretendSystemTrayAvailable(bool available);
