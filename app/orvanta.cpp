// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, the hand-over to a program already running on
// the same settings, and otherwise the window.
#include "app/windowStart.h"
#include "commandline/commandLine.h"
#include "commandline/requestMessage.h"
#include "platform/desktop/programFile.h"
#include "platform/desktop/requestChannel.h"
#include "settings/settingsLocation.h"

#include <QFileInfo>

#include <cstdio>

#include <dlfcn.h>

namespace
{

// The version of WindowStart a module's entry was built for, or 0 when it has
// none that this program knows the name of.
int ModuleVersion(void *handle)
{
    constexpr int HighestKnown = 100;
    for (int version = 1; version <= HighestKnown; ++version)
        if (dlsym(handle, WindowEntryName(version).constData()))
            return version;
    return 0;
}

int RunWindow(const WindowStart &start)
{
    const QByteArray module =
        QFile::encodeName(QFileInfo(ProgramFilePath()).absolutePath()) + '/' + WindowModuleName;
    void *const handle = dlopen(module.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "orvanta: %s\n", dlerror());
        return 1;
    }
    const auto run = reinterpret_cast<RunWindowFunction>(
        dlsym(handle, WindowEntryName(WindowStartVersion).constData()));
    if (!run) {
        // A module of another build: what it would read is not what is given.
        const int version = ModuleVersion(handle);
        if (version == 0)
            std::fprintf(stderr, "orvanta: %s is not an Orvanta window module\n",
                         module.constData());
        else
            std::fprintf(stderr,
                         "orvanta: %s belongs to another version of Orvanta (window start %d, "
                         "this program needs %d); install the program and its window module "
                         "from the same build\n",
                         module.constData(), version, WindowStartVersion);
        return 1;
    }
    return run(start);
}

} // namespace

int main(int argc, char **argv)
{
    const CommandLine line = ParseCommandLineBytes(argc, argv);
    if (line.outcome == CommandLine::Outcome::Print) {
        std::fputs(line.text.toLocal8Bit().constData(), stdout);
        return line.exitCode();
    }
    if (line.outcome == CommandLine::Outcome::Refuse) {
        std::fprintf(stderr, "%s\n", line.text.toLocal8Bit().constData());
        return line.exitCode();
    }

    CommandLineRequest request = line.request;
    // Files are named from this start's folder; the running program has its
    // own. One that cannot be read fails here, before anything is handed over.
    for (QString &file : request.importFiles) {
        if (const QString problem = ImportFileProblem(file); !problem.isEmpty()) {
            std::fprintf(stderr, "orvanta: %s\n", problem.toLocal8Bit().constData());
            return 2;
        }
        file = QFileInfo(file).absoluteFilePath();
    }
    if (EncodeRequest(request).size() > MaxRequestBytes) {
        std::fprintf(stderr, "orvanta: too many files to import at once\n");
        return 2;
    }

    // Decided here, once: the socket is keyed by it, and the window keeps its
    // settings there.
    const SettingsLocation settings = ProgramSettingsLocation();
    WindowStart start{argc, argv, request, settings, -1, RequestChannelPath(settings.path)};
    // A plain start opens its own window, as it always has, and only takes
    // the socket when no program has it, so that a later `orvanta --show`
    // finds this window.
    const ChannelClaim claim = ClaimRequestChannel(
        start.socketPath, request.isEmpty() ? std::nullopt : std::optional(EncodeRequest(request)));
    if (claim.result == ChannelClaim::Result::HandedOver)
        return 0;
    start.listening = claim.listening;
    return RunWindow(start);
}
