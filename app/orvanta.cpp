// Start-up: the command line, the hand-over to a program already running on
// the same settings, and otherwise the window.
#include "app/windowStart.h"
#include "commandline/commandLine.h"
#include "commandline/requestMessage.h"
#include "platform/desktop/programFile.h"
#include "platform/desktop/requestChannel.h"
#include "settings/settings.h"

#include <QFileInfo>

#include <cstdio>

#include <dlfcn.h>

namespace
{

int RunWindow(const WindowStart &start)
{
    const QByteArray module =
        QFile::encodeName(QFileInfo(ProgramFilePath()).absolutePath()) + '/' + WindowModuleName;
    void *const handle = dlopen(module.constData(), RTLD_LAZY | RTLD_LOCAL);
    const auto run =
        handle ? reinterpret_cast<RunWindowFunction>(dlsym(handle, RunWindowSymbol)) : nullptr;
    if (!run) {
        std::fprintf(stderr, "orvanta: %s\n", dlerror());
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
    // Files are named from this start's folder; the running program has its own.
    for (QString &file : request.importFiles)
        file = QFileInfo(file).absoluteFilePath();
    if (EncodeRequest(request).size() > MaxRequestBytes) {
        std::fprintf(stderr, "orvanta: too many files to import at once\n");
        return 2;
    }

    WindowStart start{argc, argv, request, -1, RequestChannelPath(SettingsPath())};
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
