// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, the hand-over to a program already running on
// the same settings, and otherwise the window.
#include "app/windowStart.h"
#include "commandline/commandLine.h"
#include "commandline/requestMessage.h"
#include "commandline/serviceShortcut.h"
#include "platform/desktop/fontConfigurationLoad.h"
#include "platform/desktop/programFile.h"
#include "platform/desktop/requestChannel.h"
#include "platform/desktop/translations.h"
#include "settings/serviceSettings.h"
#include "settings/settingsLocation.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <optional>

#include <dlfcn.h>
#include <malloc.h>

namespace
{

// The user's language for what this start prints before it ends (the help, a
// refusal). Translators need an application object, which a plain start or a
// hand-over never makes: they are loaded only when there is something to say,
// and only when the user's language has a translation.
class FrontLanguage
{
public:
    explicit FrontLanguage(char *programName) : m_argv{programName, nullptr} {}

    // True when texts made from now on are translated.
    bool load()
    {
        if (m_application)
            return true;
        const QStringList languages = PreferredLanguages();
        if (TranslationLanguage(TranslationsFolder(), languages).isEmpty())
            return false;
        m_application.emplace(m_argc, m_argv);
        return !LoadTranslations(TranslationsFolder(), languages).isEmpty();
    }

private:
    int m_argc = 1;
    char *m_argv[2];
    std::optional<QCoreApplication> m_application;
};

void PrintError(const QString &text)
{
    std::fprintf(stderr, "orvanta: %s\n", text.toLocal8Bit().constData());
}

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

int RunWindow(const WindowStart &start, FrontLanguage &language)
{
    const QByteArray module =
        QFile::encodeName(QFileInfo(ProgramFilePath()).absolutePath()) + '/' + WindowModuleName;
    void *const handle = dlopen(module.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "orvanta: %s\n", dlerror());
        ReleaseFontConfiguration(start.fontConfiguration);
        return 1;
    }
    const auto run = reinterpret_cast<RunWindowFunction>(
        dlsym(handle, WindowEntryName(WindowStartVersion).constData()));
    if (!run) {
        // A module of another build: what it would read is not what is given.
        const int version = ModuleVersion(handle);
        language.load();
        const QString path = QFile::decodeName(module);
        if (version == 0)
            PrintError(
                QCoreApplication::translate("CommandLine", "%1 is not an Orvanta window module")
                    .arg(path));
        else
            PrintError(
                QCoreApplication::translate(
                    "CommandLine",
                    "%1 belongs to another version of Orvanta (window start %2, this "
                    "program needs %3); install the program and its window module from "
                    "the same build")
                    .arg(path, QString::number(version), QString::number(WindowStartVersion)));
        ReleaseFontConfiguration(start.fontConfiguration);
        return 1;
    }
    return run(start);
}

} // namespace

int main(int argc, char **argv)
{
    FrontLanguage language(argv[0]);
    CommandLine line = ParseCommandLineBytes(argc, argv);
    // Read again in the user's language, now that there is something to print.
    if (line.outcome != CommandLine::Outcome::Start && language.load())
        line = ParseCommandLineBytes(argc, argv);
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
        if (!ImportFileProblem(file).isEmpty()) {
            language.load();
            PrintError(ImportFileProblem(file));
            return 2;
        }
        file = QFileInfo(file).absoluteFilePath();
    }
    if (EncodeRequest(request).size() > MaxRequestBytes) {
        language.load();
        PrintError(QCoreApplication::translate("CommandLine", "too many files to import at once"));
        return 2;
    }

    // Decided here, once: the socket is keyed by it, and the window keeps its
    // settings there.
    const SettingsLocation settings = ProgramSettingsLocation();
    // A shortcut given to --service names its service and category before
    // the request is handed over; the settings are read for it only then.
    if (!request.service.isEmpty()) {
        LoadOwnServicesFrom(settings.path, settings.startingFile);
        if (const QString problem = ResolveServiceShortcut(request, ShortcutTable::OfOwnServices());
            !problem.isEmpty()) {
            language.load();
            PrintError(problem);
            return 2;
        }
    }
    WindowStart start{argc, argv, request, settings, -1, RequestChannelPath(settings.path), {}};
    // A plain start opens its own window, as it always has, and only takes
    // the socket when no program has it, so that a later `orvanta --show`
    // finds this window.
    const ChannelClaim claim = ClaimRequestChannel(
        start.socketPath, request.isEmpty() ? std::nullopt : std::optional(EncodeRequest(request)));
    if (claim.result == ChannelClaim::Result::HandedOver)
        return 0;
    start.listening = claim.listening;
    // One heap for every thread. What the font configuration and the font
    // reader build lives as long as the program, and an arena of its own for
    // them (and for Qt's threads) would keep a few hundred KiB more resident
    // than the same data here.
    mallopt(M_ARENA_MAX, 1);
    start.fontConfiguration = LoadFontConfigurationEarly();
    return RunWindow(start, language);
}
