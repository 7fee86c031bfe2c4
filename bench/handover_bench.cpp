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
    // Every Pages service gives one start; the last one ends the measurement.
    const int services = CategoryRowCount[1] - 1;
    int started = 0;
    QElapsedTimer clock;
    double lastStartMs = 0;
    const auto recorder = RecordProgramStarts([&](const QString &, const QStringList &) {
        if (++started == services)
            lastStartMs = clock.nsecsElapsed() / 1e6;
    });

    const auto handOverRun = [&]() -> double {
        Settle();
        started = 0;
        QProcess process;
        clock.start();
        process.start(Orvanta, {QStringLiteral("--search"), QStringLiteral("northern lights")});
        // Sleeps until an event comes: a loop that polled would take a core
        // from the program being measured.
        while (started < services && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        process.waitForFinished(30000);
        if (started < services || process.exitCode() != 0)
            return -1;
        return lastStartMs;
    };

    QList<double> handOver, bare;
    for (int run = -2; run < runs; ++run) {
        // Taking turns in alternating order, after two discarded runs each.
        const bool handOverFirst = run % 2 == 0;
        const double a = handOverFirst ? handOverRun() : BareRun();
        const double b = handOverFirst ? BareRun() : handOverRun();
        const double handOverMs = handOverFirst ? a : b;
        const double bareMs = handOverFirst ? b : a;
        if (handOverMs < 0 || bareMs < 0) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        if (run >= 0) {
            handOver << handOverMs;
            bare << bareMs;
        }
    }
    const double h = Median(handOver), b = Median(bare);
    std::printf("hand-over   orvanta --search to the searches started  %8.1f ms\n", h);
    std::printf("baseline    a bare QtCore program starts and ends     %8.1f ms\n", b);
    std::printf("ratio                                                 %8.2fx\n", h / b);
    std::printf("goal (at most 1.5x the bare program): %s\n", h <= 1.5 * b ? "met" : "not met");

    // The handing-over start's own work, counted: the running program's
    // part (reading the request, starting the searches) is a fraction of a
    // millisecond.
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        std::printf("callgrind: valgrind not installed, skipped\n");
        return 0;
    }
    const std::optional<long long> handing =
        Instructions(valgrind, Orvanta, {QStringLiteral("--search"), QStringLiteral("aurora")});
    const std::optional<long long> bareCount = Instructions(valgrind, BareCore, {});
    if (!handing || !bareCount) {
        std::fprintf(stderr, "callgrind gave no instruction count\n");
        return 1;
    }
    std::printf("instructions (callgrind): orvanta --search %.1f M, bare program %.1f M: %.2fx\n",
                *handing / 1e6, *bareCount / 1e6, double(*handing) / double(*bareCount));
    return 0;
}
