#include "platform/gioAssociations.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

std::string DefaultDesktopIdForType(const std::string &contentType)
{
    GAppInfo *info = g_app_info_get_default_for_type(contentType.c_str(), FALSE);
    if (!info)
        return {};
    const char *id = g_app_info_get_id(info);
    std::string result = id ? id : "";
    g_object_unref(info);
    return result;
}

bool DesktopEntryExists(const std::string &desktopId)
{
    if (desktopId.empty())
        return false;
    GDesktopAppInfo *info = g_desktop_app_info_new(desktopId.c_str());
    if (!info)
        return false;
    g_object_unref(info);
    return true;
}

std::string DesktopEntryExec(const std::string &desktopId)
{
    if (desktopId.empty())
        return {};
    GDesktopAppInfo *info = g_desktop_app_info_new(desktopId.c_str());
    if (!info)
        return {};
    const char *exec = g_app_info_get_commandline(G_APP_INFO(info));
    std::string result = exec ? exec : "";
    g_object_unref(info);
    return result;
}

std::vector<std::string> ParseExecLine(const std::string &exec)
{
    std::vector<std::string> result;
    gint argc = 0;
    gchar **argv = nullptr;
    if (!g_shell_parse_argv(exec.c_str(), &argc, &argv, nullptr))
        return result;
    for (gint i = 0; i < argc; ++i)
        result.emplace_back(argv[i]);
    g_strfreev(argv);
    return result;
}
