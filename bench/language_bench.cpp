// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user's language and the display system cost Orvanta at start-up,
// from process start to its main window's first paint:
//
// - Languages: Orvanta in English, in German (its own translation and Qt's
//   loaded) and under the C locale, offscreen, each against English; then
//   the same three as instruction counts under callgrind, which do not
//   depend on how busy the machine is.
// - Wayland: Orvanta against a bare Qt window under a headless weston, and
//   the same pair on X11 (Xvfb): the Wayland ratio against the X11 one.
//
// Orvanta runs as it is installed: the QtCore front, the window module it
// loads and the translations folder, copied side by side into a folder of
// their own (which also gives them settings of their own), with the
// first-paint report preloaded. Medians of interleaved runs.
//
// Goals: German at most 1.05x English, exec to first paint; under Wayland,
// Orvanta against the bare window at most the ratio measured on X11.
//
//   language_bench [runs]     (default 9)

#include "bench/measures.h"
#include "bench/virtualDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

const QString BareWindow = QStringLiteral(BARE_WINDOW);
const QString OrvantaFront = QStringLiteral(ORVANTA_FRONT);
const QString WindowModule = QStringLiteral(WINDOW_MODULE);
const QString FirstPaintPreload = QStringLiteral(FIRST_PAINT_PRELOAD);
const QString TranslationsFolder = QStringLiteral(TRANSLATIONS_FOLDER);

constexpr double GermanGoal = 1.05; // against English

struct Sample {
    double fromStartMs = 0; // exec of the process to its first paint
    double fromMainMs = 0;  // the report's start (main(), or the preload's load) to first paint
    double peakMib = 0;
};

struct Medians {
    double fromStartMs, fromMainMs, peakMib;
};

struct Program {
    QString path;
    const char *label;
    // Reports its first paint through the preloaded library.
    bool preload = false;
};

// One program in one setting (a language, a display system).
struct Setting {
    const char *label;
    const Program *program;
    QProcessEnvironment environment;
};

QProcessEnvironment EnvironmentOf(const Setting &setting)
{
    QProcessEnvironment environment = setting.environment;
    if (setting.program->preload)
        environment.insert(u"LD_PRELOAD"_s, FirstPaintPreload);
    return environment;
}

std::optional<Sample> RunOnce(const Setting &setting)
{
    QProcess process;
    process.setProcessEnvironment(EnvironmentOf(setting));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const long long started = MonotonicNs();
    process.start(setting.program->path, {});
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "%s did not report a first paint\n", setting.label);
        return std::nullopt;
    }
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3) {
        std::fprintf(stderr, "%s: %s\n", setting.label, process.readAllStandardError().constData());
        return std::nullopt;
    }
    return Sample{(fields[0].toLongLong() - started) / 1e6, fields[1].toLongLong() / 1e6,
                  fields[2].toLongLong() / 1024.0};
}

Medians MediansOf(const QList<Sample> &samples)
{
    QList<double> start, main, peak;
    for (const Sample &s : samples) {
        start << s.fromStartMs;
        main << s.fromMainMs;
        peak << s.peakMib;
    }
    return {Median(start), Median(main), Median(peak)};
}

// Runs every setting `runs` times, taking turns in a rotating order, after
// one discarded warm-up run each; prints each median and its ratio to the
// first setting's. Nothing when a run fails.
std::optional<QList<Medians>> Compare(const QList<Setting> &settings, int runs)
{
    const int count = int(settings.size());
    QList<QList<Sample>> samples(count);
    for (int run = -1; run < runs; ++run) {
        for (int turn = 0; turn < count; ++turn) {
            const int s = (turn + run + 1) % count;
            const std::optional<Sample> sample = RunOnce(settings[s]);
            if (!sample)
                return std::nullopt;
            if (run >= 0)
                samples[s] << *sample;
        }
    }
    QList<Medians> medians;
    for (const QList<Sample> &each : samples)
        medians << MediansOf(each);
    for (int s = 0; s < count; ++s)
        std::printf("  %-24s %8.1f ms %8.1f ms %8.1f MiB   %5.2fx %5.2fx %5.2fx\n",
                    settings[s].label, medians[s].fromStartMs, medians[s].fromMainMs,
                    medians[s].peakMib, medians[s].fromStartMs / medians[0].fromStartMs,
                    medians[s].fromMainMs / medians[0].fromMainMs,
                    medians[s].peakMib / medians[0].peakMib);
    return medians;
}

// A headless weston on a socket of its own in `runtimeDir`, or nothing.
struct HeadlessWeston {
    QProcess server;
    QString socket;

    bool start(const QString &runtimeDir)
    {
        const QString weston = QStandardPaths::findExecutable(u"weston"_s);
        if (weston.isEmpty())
            return false;
        socket = u"orvanta-bench-%1"_s.arg(QCoreApplication::applicationPid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir);
        server.setProcessEnvironment(environment);
        server.setStandardOutputFile(QProcess::nullDevice());
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start(weston, {u"--backend=headless-backend.so"_s, u"--use-pixman"_s,
                              u"--socket="_s + socket, u"--idle-time=0"_s, u"--width=1024"_s,
                              u"--height=768"_s});
        server.waitForStarted();
        for (int wait = 0; wait < 100 && server.state() == QProcess::Running; ++wait) {
            if (QFile::exists(runtimeDir + u'/' + socket))
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    ~HeadlessWeston()
    {
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished();
        }
    }
};

// Orvanta as installed, in a folder of its own: nothing when it cannot be copied.
bool Install(const QString &folder)
{
    if (!QFile::copy(OrvantaFront, folder + u"/orvanta"_s) ||
        !QFile::copy(WindowModule, folder + u'/' + QFileInfo(WindowModule).fileName()) ||
        !QDir(folder).mkdir(u"translations"_s))
        return false;
    QFile::setPermissions(folder + u"/orvanta"_s, QFile::ReadOwner | QFile::ExeOwner);
    const QStringList compiled = QDir(TranslationsFolder).entryList({u"*.qm"_s}, QDir::Files);
    for (const QString &file : compiled)
        if (!QFile::copy(TranslationsFolder + u'/' + file, folder + u"/translations/"_s + file))
            return false;
    return !compiled.isEmpty();
}

// Every program sees the same fresh home: no settings, caches of their own,
// English by LANG alone.
QProcessEnvironment FreshHome(const QTemporaryDir &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, home.path());
    for (const QString &name :
         {u"QT_SCALE_FACTOR"_s, u"QT_SCREEN_SCALE_FACTORS"_s, u"QT_ENABLE_HIGHDPI_SCALING"_s,
          u"QT_STYLE_OVERRIDE"_s, u"QT_QPA_PLATFORMTHEME"_s, u"LANGUAGE"_s, u"LC_ALL"_s,
          u"LC_MESSAGES"_s})
        environment.remove(name);
    environment.insert(u"LANG"_s, u"en_US.UTF-8"_s);
    return environment;
}

// The same program in English, in German with its translations and Qt's
// loaded, and under the C locale; false when a run failed.
bool CompareLanguages(const QList<Setting> &languages, int runs)
{
    std::printf("Languages (offscreen), median of %d runs: exec->paint, main->paint, peak memory, "
                "and each against English\n",
                runs);
    const std::optional<QList<Medians>> spoken = Compare(languages, runs);
    if (!spoken)
        return false;
    const double germanRatio = (*spoken)[1].fromStartMs / (*spoken)[0].fromStartMs;
    std::printf("  goal (German <= %.2fx English, exec to paint): %s (%.2fx)\n", GermanGoal,
                Verdict(germanRatio <= GermanGoal), germanRatio);
    return true;
}

// Orvanta against the bare window under X11 (Xvfb) and Wayland (headless
// weston), where they are installed; false when a run failed.
bool CompareDisplaySystems(const QProcessEnvironment &environment, const QString &homePath,
                           const Program &orvanta, const Program &bare, int runs)
{
    std::optional<double> onX11;
    VirtualDisplay display;
    if (display.start()) {
        QProcessEnvironment x11 = environment;
        x11.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        x11.insert(u"DISPLAY"_s, display.name);
        x11.remove(u"WAYLAND_DISPLAY"_s);
        std::printf("X11 (Xvfb), median of %d runs, against the bare window:\n", runs);
        const std::optional<QList<Medians>> m =
            Compare({{"bare window", &bare, x11}, {"Orvanta", &orvanta, x11}}, runs);
        if (!m)
            return false;
        onX11 = (*m)[1].fromStartMs / (*m)[0].fromStartMs;
    } else {
        std::printf("X11: Xvfb not installed or no free display, skipped\n");
    }
    HeadlessWeston weston;
    if (!weston.start(homePath)) {
        std::printf("Wayland: weston (headless) not installed or did not start, skipped\n");
        return true;
    }
    QProcessEnvironment wayland = environment;
    wayland.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
    wayland.insert(u"WAYLAND_DISPLAY"_s, weston.socket);
    wayland.remove(u"DISPLAY"_s);
    std::printf("Wayland (headless weston), median of %d runs, against the bare window:\n", runs);
    const std::optional<QList<Medians>> m =
        Compare({{"bare window", &bare, wayland}, {"Orvanta", &orvanta, wayland}}, runs);
    if (!m)
        return false;
    const double onWayland = (*m)[1].fromStartMs / (*m)[0].fromStartMs;
    if (onX11)
        std::printf("  goal (Orvanta against the bare window under Wayland <= the same on "
                    "X11: %.2fx <= %.2fx): %s\n",
                    onWayland, *onX11, Verdict(onWayland <= *onX11));
    return true;
}

// Instructions of each language, counted by callgrind when it is installed;
// false when it gave no count.
bool CountInstructions(const QList<Setting> &languages)
{
    const QString valgrind = QStandardPaths::findExecutable(u"valgrind"_s);
    if (valgrind.isEmpty()) {
        std::printf("callgrind: valgrind not installed, skipped\n");
        return true;
    }
    std::printf("Instructions from exec to first paint (callgrind, offscreen):\n");
    std::optional<long long> english;
    for (const Setting &setting : languages) {
        const std::optional<long long> count =
            CallgrindInstructions(valgrind, setting.program->path, {}, EnvironmentOf(setting));
        if (!count) {
            std::fprintf(stderr, "callgrind gave no instruction count\n");
            return false;
        }
        if (!english)
            english = count;
        std::printf("  %-24s %8.1f M   %5.3fx\n", setting.label, *count / 1e6,
                    double(*count) / double(*english));
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 9;
    QTemporaryDir home, installed;
    if (!home.isValid() || !installed.isValid() || !Install(installed.path())) {
        std::fprintf(stderr, "cannot copy the program and its translations\n");
        return 1;
    }
    const Program orvanta{installed.filePath(u"orvanta"_s), "Orvanta", true};
    const Program bare{BareWindow, "bare window"};
    const QProcessEnvironment environment = FreshHome(home);
    QProcessEnvironment offscreen = environment;
    offscreen.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    offscreen.remove(u"DISPLAY"_s);
    offscreen.remove(u"WAYLAND_DISPLAY"_s);
    // LANGUAGE, which would outrank LANG, is unset.
    QProcessEnvironment german = offscreen, c = offscreen;
    german.insert(u"LANG"_s, u"de_DE.UTF-8"_s);
    c.insert(u"LANG"_s, u"C.UTF-8"_s);
    const QList<Setting> languages{{"English (en_US)", &orvanta, offscreen},
                                   {"German (de_DE)", &orvanta, german},
                                   {"C locale", &orvanta, c}};
    if (!CompareLanguages(languages, runs) ||
        !CompareDisplaySystems(environment, home.path(), orvanta, bare, runs))
        return 1;
    return CountInstructions(languages) ? 0 : 1;
}
