// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long Orvanta takes from process start to its main window's first paint,
// and how much memory it has used by then, against a Qt Widgets window that
// shows one line of text (every window with words in it pays for that much),
// and against a bare one, measured in the same run on the same platform:
// offscreen, and X11 on a virtual display when Xvfb is installed. Medians of
// several runs, printed as ratios; then instruction counts under callgrind,
// which do not depend on how busy the machine is.
//
// Orvanta runs as it is installed: the QtCore front and the window module it
// loads, copied side by side into a folder of their own (which also gives
// them settings of their own), with the first-paint report preloaded. The
// same start-up built as one binary is measured beside it.
//
// Goals, against the window with text: time to first paint at most 1.0x on
// each platform, instructions at most 1.2x. Against the same window built the
// ordinary Qt way (stock menu bar, tool bar and table with the same pictures):
// peak memory by the first paint at most 1.0x.
//
//   startup_bench [runs]     (default 9)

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

using namespace Qt::StringLiterals;

namespace
{

const QString BareWindow = QStringLiteral(BARE_WINDOW);
const QString OrdinaryWindow = QStringLiteral(ORDINARY_WINDOW);
const QString OrvantaStartup = QStringLiteral(ORVANTA_STARTUP);
const QString OrvantaFront = QStringLiteral(ORVANTA_FRONT);
const QString WindowModule = QStringLiteral(WINDOW_MODULE);
const QString FirstPaintPreload = QStringLiteral(FIRST_PAINT_PRELOAD);

struct Sample {
    double fromStartMs = 0; // exec of the process to its first paint
    // main() to first paint; for Orvanta as installed, from when the preloaded
    // report starts, before the front's main(), to first paint
    double fromMainMs = 0;
    double peakMib = 0;
};

struct Program {
    QString path;
    QStringList arguments;
    const char *label;
    // Reports its first paint through the preloaded library.
    bool preload = false;
};

const Program Bare{BareWindow, {}, "bare window"};
const Program BareText{BareWindow, {QStringLiteral("--text")}, "with text"};
const Program OneBinary{OrvantaStartup, {}, "  one binary"};
const Program Ordinary{OrdinaryWindow, {}, "ordinary"};

QProcessEnvironment EnvironmentOf(const Program &program, QProcessEnvironment environment)
{
    if (program.preload)
        environment.insert(u"LD_PRELOAD"_s, FirstPaintPreload);
    return environment;
}

std::optional<Sample> RunOnce(const Program &program, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(EnvironmentOf(program, environment));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const long long started = MonotonicNs();
    process.start(program.path, program.arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "%s did not report a first paint\n", program.label);
        return std::nullopt;
    }
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3) {
        std::fprintf(stderr, "%s: %s\n", program.label, process.readAllStandardError().constData());
        return std::nullopt;
    }
    return Sample{(fields[0].toLongLong() - started) / 1e6, fields[1].toLongLong() / 1e6,
                  fields[2].toLongLong() / 1024.0};
}

struct Medians {
    double fromStartMs, fromMainMs, peakMib;
};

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

constexpr double TimeGoal = 1.0;        // against the window with text
constexpr double InstructionGoal = 1.2; // against the window with text
constexpr double MemoryGoal = 1.0;      // against the ordinary window

// Runs the programs `runs` times, taking turns in a rotating order, after one
// discarded warm-up run each. Ratios are Orvanta's against the window with
// text, the bare window and the ordinary window.
bool Compare(const QString &platform, const QProcessEnvironment &environment, int runs,
             const Program &orvanta)
{
    const Program *const programs[] = {&Bare, &BareText, &orvanta, &OneBinary, &Ordinary};
    constexpr int Count = 5;
    QList<Sample> samples[Count];
    for (int run = -1; run < runs; ++run) {
        for (int turn = 0; turn < Count; ++turn) {
            const int p = (turn + run + 1) % Count;
            const std::optional<Sample> sample = RunOnce(*programs[p], environment);
            if (!sample)
                return false;
            if (run >= 0)
                samples[p] << *sample;
        }
    }
    Medians m[Count];
    for (int p = 0; p < Count; ++p) {
        m[p] = MediansOf(samples[p]);
        std::printf("%-11s %-13s %8.1f ms %8.1f ms %8.1f MiB\n", p == 0 ? qPrintable(platform) : "",
                    programs[p]->label, m[p].fromStartMs, m[p].fromMainMs, m[p].peakMib);
    }
    const struct {
        const char *label;
        const Medians &program;
        const Medians &base;
    } ratios[] = {{"vs text", m[2], m[1]},
                  {"vs bare", m[2], m[0]},
                  {"vs ordinary", m[2], m[4]},
                  {"  one binary", m[3], m[1]}};
    for (const auto &r : ratios)
        std::printf("%-11s %-13s %8.2fx    %8.2fx    %8.2fx\n", "", r.label,
                    r.program.fromStartMs / r.base.fromStartMs,
                    r.program.fromMainMs / r.base.fromMainMs, r.program.peakMib / r.base.peakMib);
    const double timeRatio = m[2].fromStartMs / m[1].fromStartMs;
    std::printf("%-11s goal (process start to first paint <= %.1fx the window with text): %s "
                "(%.2fx)\n",
                "", TimeGoal, Verdict(timeRatio <= TimeGoal), timeRatio);
    const double memoryRatio = m[2].peakMib / m[4].peakMib;
    std::printf("%-11s goal (peak memory <= %.1fx the ordinary window): %s (%.3fx)\n", "",
                MemoryGoal, Verdict(memoryRatio <= MemoryGoal), memoryRatio);
    return true;
}

// Instructions executed from exec to first paint, as callgrind counts them.
std::optional<long long> Instructions(const QString &valgrind, const Program &program,
                                      const QProcessEnvironment &environment)
{
    return CallgrindInstructions(valgrind, program.path, program.arguments,
                                 EnvironmentOf(program, environment));
}

// Orvanta as installed in `folder`: the front finds its window module beside
// it, and keeps its settings there (none yet). Nothing when it cannot be
// copied.
std::optional<Program> InstalledOrvanta(const QTemporaryDir &folder)
{
    const QString front = folder.filePath(u"orvanta"_s);
    if (!folder.isValid() || !QFile::copy(OrvantaFront, front) ||
        !QFile::copy(WindowModule, folder.filePath(QFileInfo(WindowModule).fileName())))
        return std::nullopt;
    QFile::setPermissions(front, QFile::ReadOwner | QFile::ExeOwner);
    return Program{front, {}, "Orvanta", true};
}

// Every program sees the same fresh home: no settings, caches of their own.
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
          u"QT_STYLE_OVERRIDE"_s, u"QT_QPA_PLATFORMTHEME"_s})
        environment.remove(name);
    return environment;
}

// Under Xvfb, when there is one; true when it was measured or skipped.
bool CompareOnVirtualDisplay(const QProcessEnvironment &environment, int runs,
                             const Program &orvanta)
{
    VirtualDisplay display;
    if (!display.start()) {
        std::printf("xcb: Xvfb not installed or no free display, skipped\n");
        return true;
    }
    QProcessEnvironment x11 = environment;
    x11.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    x11.insert(u"DISPLAY"_s, display.name);
    x11.remove(u"WAYLAND_DISPLAY"_s);
    return Compare(u"xcb (Xvfb)"_s, x11, runs, orvanta);
}

// Instructions from exec to first paint, counted by callgrind when it is
// installed; false when it gave no count.
bool CompareInstructions(const QProcessEnvironment &offscreen, const Program &orvanta)
{
    const QString valgrind = QStandardPaths::findExecutable(u"valgrind"_s);
    if (valgrind.isEmpty()) {
        std::printf("callgrind: valgrind not installed, skipped\n");
        return true;
    }
    const std::optional<long long> bare = Instructions(valgrind, Bare, offscreen);
    const std::optional<long long> text = Instructions(valgrind, BareText, offscreen);
    const std::optional<long long> count = Instructions(valgrind, orvanta, offscreen);
    const std::optional<long long> oneBinary = Instructions(valgrind, OneBinary, offscreen);
    if (!bare || !text || !count || !oneBinary) {
        std::fprintf(stderr, "callgrind gave no instruction count\n");
        return false;
    }
    const double textRatio = double(*count) / double(*text);
    std::printf("Instructions from exec to first paint (callgrind, offscreen):\n"
                "  bare window %.1f M, with text %.1f M, Orvanta %.1f M (one binary %.1f M): "
                "%.2fx the window with text (one binary %.2fx), %.2fx the bare window\n"
                "  goal (instructions <= %.1fx the window with text): %s\n",
                *bare / 1e6, *text / 1e6, *count / 1e6, *oneBinary / 1e6, textRatio,
                double(*oneBinary) / double(*text), double(*count) / double(*bare), InstructionGoal,
                Verdict(textRatio <= InstructionGoal));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 9;
    QTemporaryDir home;
    QTemporaryDir installed;
    const std::optional<Program> orvanta = InstalledOrvanta(installed);
    if (!home.isValid() || !orvanta) {
        std::fprintf(stderr, "cannot copy the program\n");
        return 1;
    }
    const QProcessEnvironment environment = FreshHome(home);
    QProcessEnvironment offscreen = environment;
    offscreen.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    offscreen.remove(u"DISPLAY"_s);
    offscreen.remove(u"WAYLAND_DISPLAY"_s);

    std::printf("Start-up to first paint, median of %d runs (goals against the window with text: "
                "time <= %.1fx, instructions <= %.1fx; against the ordinary window: memory <= "
                "%.1fx)\n",
                runs, TimeGoal, InstructionGoal, MemoryGoal);
    std::printf("%-11s %-13s %11s %11s %12s\n", "platform", "program", "exec->paint", "main->paint",
                "peak memory");
    if (!Compare(u"offscreen"_s, offscreen, runs, *orvanta) ||
        !CompareOnVirtualDisplay(environment, runs, *orvanta))
        return 1;
    return CompareInstructions(offscreen, *orvanta) ? 0 : 1;
}
