#include "platform/session/systemTray.h"

#include <QSystemTrayIcon>

namespace
{
std::optional<bool> g_override;
}

bool SystemTrayAvailable()
{
    return g_override.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

ScopedOverride<std::optional<bool>> PretendSystemTrayAvailable(bool available)
{
    return {g_override, available};
}
