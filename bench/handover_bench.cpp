// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long `orvanta --search KEYWORD` takes, from its start until the running
// program has started the searches, against a bare QtCore program that starts
// and ends, measured in the same run. The running program is this one: the
// main window as start-up builds it (offscreen), listening where the built
// program hands its requests, with browser starts recorded instead of made.
// Medians of interleaved runs, printed with their ratio.
//
//   handover_bench [runs]     (default 15)
#include "tests/support/windowFixture.h"

#include "app/application.h"
#include "catalogue/catalogue.h"
#include "commandline/requestMessage.h"
#include "platform/desktop/programStarter.h"
#include "platform/desktop/requestChannel.h"
#include "settings/settings.h"
#include "bench/measures.h"
#include "bench/searchesStarted.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace
{

const QString Orvanta = QStringLiteral(ORVANTA);
const QString BareCore = QStringLiteral(BARE_CORE);

// Lets the running program finish what the last request left it (painting
// the window it brought to the front), so that each run starts with it idle.
void Settle()
{
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

// Instructions a program executes from exec to its end; it must succeed.
std::optional<long long> Instructions(const QString &valgrind, const QString &program,
                                      const QStringList &arguments)
{
    return CallgrindInstructions(valgrind, program, arguments,
                                 QProcessEnvironment::systemEnvironment(), true);
}

// Milliseconds from the start of the bare program until it has ended.
double BareRun()
{
    Settle();
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(BareCore, {});
    if (!process.waitForFinished(30000))
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

// Ms from the start of `orvanta --search` until the running program (this
// one) has started the searches; -1 when it did not, or failed.
double HandOverRun(SearchesStarted &searches)
{
    Settle();
    QProcess process;
    searches.start();
    process.start(Orvanta, {QStringLiteral("--search"), QStringLiteral("northern lights")});
    const double ms = searches.wait();
    process.waitForFinished(30000);
    return process.exitCode() == 0 ? ms : -1;
}

// Taking turns in alternating order, after two discarded runs each; false
// when a run failed.
bool MeasureRuns(int runs, SearchesStarted &searches, QList<double> &handOver, QList<double> &bare)
{
    for (int run = -2; run < runs; ++run) {
        const bool handOverFirst = run % 2 == 0;
        const double a = handOverFirst ? HandOverRun(searches) : BareRun();
        const double b = handOverFirst ? BareRun() : HandOverRun(searches);
        const double handOverMs = handOverFirst ? a : b;
        const double bareMs = handOverFirst ? b : a;
        if (handOverMs < 0 || bareMs < 0)
            return false;
        if (run >= 0) {
            handOver << handOverMs;
            bare << bareMs;
        }
    }
    return true;
}

// The handing-over start's own work, counted: the running program's part
// (reading the request, starting the searches) is a fraction of a
// millisecond. False when callgrind gave no count.
bool CountInstructions()
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        std::printf("callgrind: valgrind not installed, skipped\n");
        return true;
    }
    const std::optional<long long> handing =
        Instructions(valgrind, Orvanta, {QStringLiteral("--search"), QStringLiteral("aurora")});
    const std::optional<long long> bareCount = Instructions(valgrind, BareCore, {});
    if (!handing || !bareCount) {
        std::fprintf(stderr, "callgrind gave no instruction count\n");
        return false;
    }
    std::printf("instructions (callgrind): orvanta --search %.1f M, bare program %.1f M: %.2fx\n",
                *handing / 1e6, *bareCount / 1e6, double(*handing) / double(*bareCount));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    QTemporaryDir runtime;
    if (!runtime.isValid() ||
        !QFile::setPermissions(runtime.path(),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return 1;
    // The built program and this one find the same socket.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    Application application(argc, argv);
    PrepareTestApplication();
    const QString socket =
        RequestChannelPath(SettingsPathFor(QFileInfo(Orvanta).canonicalFilePath()));
    const ChannelClaim claim = ClaimRequestChannel(socket, QByteArray());
    if (claim.result != ChannelClaim::Result::Listening) {
        std::fprintf(stderr, "cannot listen on %s\n", qPrintable(socket));
        return 1;
    }
    WindowFixture window(QStringLiteral("\"/bin/true\""));
    RequestServer server(claim.listening, socket, MaxRequestBytes, ActOnHandedOverRequest);
    SearchesStarted searches;

    QList<double> handOver, bare;
    if (!MeasureRuns(runs, searches, handOver, bare)) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    const double h = Median(handOver), b = Median(bare);
    std::printf("hand-over   orvanta --search to the searches started  %8.1f ms\n", h);
    std::printf("baseline    a bare QtCore program starts and ends     %8.1f ms\n", b);
    std::printf("ratio                                                 %8.2fx\n", h / b);
    std::printf("goal (at most 1.5x the bare program): %s\n", h <= 1.5 * b ? "met" : "not met");
    return CountInstructions() ? 0 : 1;
}
