// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of 300 own services, against the same program without them in the
// same run:
// - start-up to the main window's first paint (offscreen), with a settings
//   file holding 300 own services against none (goal <= 1.05x);
// - a double-click on row 0 of a category of 300 own services (RunSearch
//   over row 0) against 300 bare detached starts of the same addresses
//   (goal <= 1.15x). Each start is timed until its record exists.
//
//   own_services_bench [runs]     (default 9 start-ups, 3 searches)

#include "catalogue/ownServices.h"
#include "keywords/keywordHistory.h"
#include "launch/browser.h"
#include "launch/launchRequests.h"
#include "platform/desktop/programStarter.h"
#include "settings/settings.h"
#include "bench/recordedRun.h"
#include "bench/measures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

const QString OrvantaStartup = QStringLiteral(ORVANTA_STARTUP);
const QString RecordingBrowser = QStringLiteral(RECORDING_BROWSER);
constexpr int Services = 300;

// Process start to first paint, in ms.
std::optional<double> StartUp(const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    const long long started = MonotonicNs();
    process.start(OrvantaStartup);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3)
        return std::nullopt;
    return (fields[0].toLongLong() - started) / 1e6;
}

// 300 own services spread over the six categories, every third in another
// encoding, and the first one searched in Pages.
void MakeServices(int category)
{
    ClearOwnServices();
    QList<OwnService> lists[CategoryCount + 1];
    for (int i = 0; i < Services; ++i) {
        OwnService s;
        s.name = u"Service %1"_s.arg(i);
        s.homePage = u"https://s%1.example/"_s.arg(i);
        s.searchAddress = u"https://s%1.example/search?q={searchTerms}&n=%1"_s.arg(i);
        s.encoding = i % 3 == 0 ? u"windows-1251"_s : u"UTF-8"_s;
        lists[category ? category : 1 + i % CategoryCount] << s;
    }
    for (int c = 1; c <= CategoryCount; ++c)
        SetOwnServices(c, lists[c]);
}

// Start-up with and without the services, interleaved after one discarded
// run each; false when the program did not report a first paint.
bool StartUpRuns(const QProcessEnvironment &environment, const QString &settings,
                 const QString &withServices, const QString &without, int runs,
                 QList<double> &plain, QList<double> &own)
{
    for (int run = -1; run < runs; ++run) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool withOwn = (turn + run) % 2 == 0;
            QFile::remove(settings);
            QFile::copy(withOwn ? withServices : without, settings);
            const std::optional<double> ms = StartUp(environment);
            if (!ms)
                return false;
            if (run >= 0)
                (withOwn ? own : plain) << *ms;
        }
    }
    return true;
}

// Start-up: the program's settings file beside it, with and without the
// services; whatever file was there is put back afterwards.
bool MeasureStartUp(const QTemporaryDir &work, int runs)
{
    const QString settings = SettingsPathFor(OrvantaStartup);
    const QString saved = work.filePath(u"saved.ini"_s);
    const bool hadSettings = QFile::exists(settings) && QFile::copy(settings, saved);
    MakeServices(0);
    const QString withServices = work.filePath(u"with.ini"_s);
    SaveSettingsTo(withServices);
    ClearOwnServices();
    const QString without = work.filePath(u"without.ini"_s);
    SaveSettingsTo(without);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"HOME"_s, work.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, work.filePath(u"config"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, work.filePath(u"cache"_s));
    QList<double> plain, own;
    const bool ok = StartUpRuns(environment, settings, withServices, without, runs, plain, own);
    QFile::remove(settings);
    if (hadSettings)
        QFile::copy(saved, settings);
    if (!ok) {
        std::fprintf(stderr, "the program did not report a first paint\n");
        return false;
    }
    const double plainMs = Median(plain), ownMs = Median(own);
    std::printf("start-up to first paint, offscreen, median of %d runs\n", runs);
    std::printf("  no own services:  %8.1f ms\n", plainMs);
    std::printf("  %d own services: %8.1f ms   %.3fx (goal <= 1.05x)\n", Services, ownMs,
                ownMs / plainMs);
    return true;
}

// The addresses a search of row 0 of Pages gives, recorded rather than
// started.
QStringList RowZeroAddresses()
{
    QStringList addresses;
    const auto recorder =
        RecordProgramStarts([&addresses](const QString &, const QStringList &arguments) {
            addresses << arguments.last();
        });
    RunSearch(1, 0, 0);
    return addresses;
}

// Row 0 of a category holding only the 300 own services, against detached
// starts of the same addresses; false when a start was not recorded.
bool MeasureRowZero(const QTemporaryDir &work, int runs)
{
    MakeServices(1);
    QList<int> all;
    for (int n = 1; n < CategoryRowCount[1]; ++n)
        all << n;
    SetHiddenRows(1, all);
    BrowserPath = u"\""_s + RecordingBrowser + u"\""_s;
    BrowserArgs.clear();
    PushKeyword(1, u"Москва tide"_s);
    const QStringList addresses = RowZeroAddresses();
    const QString record = work.filePath(u"record.jsonl"_s);
    const auto floor = [&addresses] {
        for (const QString &address : addresses)
            QProcess::startDetached(RecordingBrowser, {address});
    };
    const auto search = [] { RunSearch(1, 0, 0); };
    const int searchRuns = std::max(3, runs / 3);
    QList<double> floorTimes, searchTimes;
    for (int run = 0; run < searchRuns; ++run) {
        floorTimes << TimeRun(record, addresses.size(), floor);
        searchTimes << TimeRun(record, addresses.size(), search);
    }
    if (*std::min_element(floorTimes.cbegin(), floorTimes.cend()) < 0 ||
        *std::min_element(searchTimes.cbegin(), searchTimes.cend()) < 0) {
        std::fprintf(stderr, "the recording program did not record every start\n");
        return false;
    }
    const double floorMs = Median(floorTimes), searchMs = Median(searchTimes);
    std::printf("row 0 of %lld own services, median of %d runs\n",
                static_cast<long long>(addresses.size()), searchRuns);
    std::printf("  detached starts (floor): %8.1f ms\n", floorMs);
    std::printf("  RunSearch:               %8.1f ms   %.3fx the floor (goal <= 1.15x)\n", searchMs,
                searchMs / floorMs);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 9;
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    return MeasureStartUp(work, runs) && MeasureRowZero(work, runs) ? 0 : 1;
}
