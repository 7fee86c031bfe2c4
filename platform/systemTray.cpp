#include "platform/systemTray.h"

#include <QSystemTrayIcon>

namespace
{
std::optional<bool> g_override;
}

bool SystemTrayAvailable()
{
    return g_override.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

void SetSystemTrayAvailableOverride(std::optional<bool> available)
{
    g_override = available;
}
