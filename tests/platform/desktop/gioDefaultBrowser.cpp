// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints GIO's default browser for the XDG_* environment it runs in: the
// desktop id of the default application for web addresses (else for HTML
// pages), then the words of its Exec line as g_shell_parse_argv gives them,
// with the field codes dropped the way a launcher drops them when it has no
// address to give. Each item ends with a NUL byte; nothing when there is no
// default. GIO caches its answer per process, hence a process per tree. No Qt
// header here: Qt's "signals" macro breaks GIO's headers.

#include <gio/gio.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// "%%" is "%"; every other "%x" stands for nothing, and a word that was only
// such codes goes.
std::vector<std::string> WithoutFieldCodes(char **words)
{
    std::vector<std::string> kept;
    for (char **word = words; *word; ++word) {
        std::string text;
        bool hadCode = false;
        for (const char *c = *word; *c; ++c) {
            if (*c == '%' && c[1] != '\0') {
                ++c;
                if (*c == '%')
                    text += '%';
                else
                    hadCode = true;
            } else {
                text += *c;
            }
        }
        if (!hadCode || !text.empty())
            kept.push_back(text);
    }
    return kept;
}

void Print(const std::string &item)
{
    std::fwrite(item.c_str(), 1, item.size() + 1, stdout);
}

} // namespace

int main()
{
    GAppInfo *app = g_app_info_get_default_for_type("x-scheme-handler/http", FALSE);
    if (!app)
        app = g_app_info_get_default_for_type("text/html", FALSE);
    if (!app)
        return 0;
    Print(g_app_info_get_id(app));
    gchar **words = nullptr;
    GError *error = nullptr;
    if (!g_shell_parse_argv(g_app_info_get_commandline(app), nullptr, &words, &error)) {
        std::fprintf(stderr, "GIO's default has an Exec line it cannot parse: %s\n",
                     error->message);
        return 2;
    }
    for (const std::string &word : WithoutFieldCodes(words))
        Print(word);
    g_strfreev(words);
    g_object_unref(app);
    return 0;
}
