// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long 13 browser starts of one search take, against two baselines
// measured in the same run: 13 bare detached starts of the same program (the
// floor), and 13 xdg-open calls of the same addresses with that program as the
// desktop's default browser. Each start is timed until its record exists.

#include "catalogue/catalogue.h"
#include "keywords/keywordHistory.h"
#include "launch/browser.h"
#include "launch/launchRequests.h"
#include "platform/desktop/programStarter.h"
#include "bench/recordedRun.h"
#include "bench/measures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{

const QString RecordingBrowser = QStringLiteral(RECORDING_BROWSER);
constexpr int Category = 1;

// A desktop whose default web browser is the recording program.
QProcessEnvironment XdgEnvironment(const QString &root, const QString &record)
{
    QDir().mkpath(root + u"/data/applications"_s);
    QDir().mkpath(root + u"/config"_s);
    QDir().mkpath(root + u"/system"_s);
    QFile entry(root + u"/data/applications/recording-browser.desktop"_s);
    if (entry.open(QIODevice::WriteOnly))
        // xdg-open's own reader of desktop entries takes no quotes: the
        // build folder's path has no blanks.
        entry.write("[Desktop Entry]\nType=Application\nName=Recording browser\nExec=" +
                    QFile::encodeName(RecordingBrowser) +
                    " %u\nMimeType=x-scheme-handler/http;text/html;\n");
    QFile mimeapps(root + u"/config/mimeapps.list"_s);
    if (mimeapps.open(QIODevice::WriteOnly))
        mimeapps.write("[Default Applications]\nx-scheme-handler/http=recording-browser.desktop\n"
                       "text/html=recording-browser.desktop\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_HOME"_s, root + u"/data"_s);
    environment.insert(u"XDG_DATA_DIRS"_s, root + u"/system"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, root + u"/config"_s);
    environment.insert(u"XDG_CONFIG_DIRS"_s, root + u"/system"_s);
    environment.insert(u"ORVANTA_RECORD"_s, record);
    environment.remove(u"XDG_CURRENT_DESKTOP"_s);
    environment.remove(u"BROWSER"_s);
    // xdg-open asks the desktop's associations only when it sees a display;
    // the recording program itself needs none.
    if (!environment.contains(u"DISPLAY"_s) && !environment.contains(u"WAYLAND_DISPLAY"_s))
        environment.insert(u"DISPLAY"_s, u":0"_s);
    return environment;
}

// The addresses one search gives, for the baselines.
QStringList SearchAddresses()
{
    QStringList addresses;
    const auto recorder =
        RecordProgramStarts([&addresses](const QString &, const QStringList &arguments) {
            addresses << arguments.last();
        });
    RunSearch(Category, 0, 0);
    return addresses;
}

// One xdg-open per address, as a desktop program opens addresses.
void OpenWithXdgOpen(const QString &xdgOpen, const QStringList &addresses,
                     const QProcessEnvironment &environment)
{
    for (const QString &address : addresses) {
        QProcess process;
        process.setProgram(xdgOpen);
        process.setArguments({address});
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.startDetached();
    }
}

constexpr int Runs = 5;
constexpr int XdgRuns = 3;

void PrintFigures(qsizetype starts, const QList<double> &searchTimes,
                  const QList<double> &floorTimes, const QList<double> &xdgTimes)
{
    const double floorMs = Median(floorTimes);
    const double searchMs = Median(searchTimes);
    std::printf("%lld starts per run, median of %d runs\n", static_cast<long long>(starts), Runs);
    std::printf("  detached starts (floor): %8.1f ms\n", floorMs);
    std::printf("  RunSearch:               %8.1f ms   %.2fx the floor (goal <= 1.2x)\n", searchMs,
                searchMs / floorMs);
    if (xdgTimes.isEmpty()) {
        std::printf("  xdg-open:                not installed, skipped\n");
    } else {
        const double xdgMs = Median(xdgTimes);
        std::printf("  xdg-open (median of %d): %8.1f ms   RunSearch %.1fx faster (goal >= 5x)\n",
                    XdgRuns, xdgMs, xdgMs / searchMs);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    if (!work.isValid())
        return 1;

    BrowserPath = u"\""_s + RecordingBrowser + u"\""_s;
    BrowserArgs.clear();
    PushKeyword(Category, u"tide tables"_s);
    const QStringList addresses = SearchAddresses();
    const qsizetype starts = addresses.size();

    const QString record = work.filePath(u"record.jsonl"_s);
    const QString xdgOpen = QStandardPaths::findExecutable(u"xdg-open"_s);
    const QProcessEnvironment xdgEnvironment = XdgEnvironment(work.filePath(u"xdg"_s), record);
    const auto runSearch = [] { RunSearch(Category, 0, 0); };
    const auto floor = [&addresses] {
        for (const QString &address : addresses)
            QProcess::startDetached(RecordingBrowser, {address});
    };
    const auto viaXdgOpen = [&] { OpenWithXdgOpen(xdgOpen, addresses, xdgEnvironment); };

    QList<double> searchTimes, floorTimes, xdgTimes;
    for (int run = 0; run < Runs; ++run) {
        floorTimes << TimeRun(record, starts, floor);
        searchTimes << TimeRun(record, starts, runSearch);
        if (!xdgOpen.isEmpty() && run < XdgRuns) {
            const double time = TimeRun(record, starts, viaXdgOpen);
            if (time < 0) {
                std::fprintf(stderr, "xdg-open did not reach the recording program\n");
                return 1;
            }
            xdgTimes << time;
        }
    }
    PrintFigures(starts, searchTimes, floorTimes, xdgTimes);
    return 0;
}
