// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's search, measured against baselines of the same run on a
// session bus of the benchmark's own:
//
// - cold: from GetInitialResultSet sent while the service is not running
//   until its answer (the bus starts the service from its .service file),
//   against a bare QtDBus service that answers an empty list;
// - warm: a query with 300 own services in the settings, against an empty
//   method of the same running service; beside it, for comparison only, a
//   query that every one of those services matches, so that all 300 results
//   go back (GNOME Shell shows the first few and counts the rest as "N more"
//   on the program's icon; KRunner ranks them all);
// - activation: from ActivateResult until the running window has started its
//   searches, against `orvanta --category 1 --search KEYWORD` handed over to
//   the same window (this benchmark holds it, offscreen, with browser starts
//   recorded instead of made).
//
// Medians of interleaved runs, printed with their ratios.
//
//   desktopsearch_bench [runs]     (default 15)
#include "tests/support/windowFixture.h"

#include "app/application.h"
#include "bench/measures.h"
#include "catalogue/catalogue.h"
#include "commandline/requestMessage.h"
#include "platform/desktop/programStarter.h"
#include "platform/desktop/requestChannel.h"
#include "settings/settings.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include <signal.h>

using namespace Qt::StringLiterals;

namespace
{

const QString BusName = QStringLiteral(ORVANTA_SEARCH_BUS_NAME);
const QString ProviderPath = QStringLiteral(ORVANTA_SEARCH_PROVIDER_PATH);
const QString RunnerPath = QStringLiteral(ORVANTA_KRUNNER_PATH);
const QString Provider = u"org.gnome.Shell.SearchProvider2"_s;
const QString BareName = u"example.orvanta.BareProvider"_s;

void Settle(int milliseconds = 150)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool CopyProgram(const QString &from, const QString &to)
{
    return QFile::copy(from, to) &&
           QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Milliseconds from sending the call until its answer; -1 for an error.
double TimedCall(QDBusConnection &bus, const QDBusMessage &call)
{
    QElapsedTimer clock;
    clock.start();
    const QDBusMessage reply = bus.call(call, QDBus::Block, 30000);
    const double ms = clock.nsecsElapsed() / 1e6;
    return reply.type() == QDBusMessage::ReplyMessage ? ms : -1;
}

// Ends the owner of `name` and waits until the bus has let the name go, so
// that the next call starts it afresh.
bool EndOwner(QDBusConnection &bus, const QString &name)
{
    QDBusConnectionInterface *const interface = bus.interface();
    const auto pid = interface->servicePid(name);
    if (!pid.isValid())
        return true;
    kill(pid_t(pid.value()), SIGTERM);
    for (int i = 0; i < 300 && interface->isServiceRegistered(name).value(); ++i)
        Settle(10);
    return !interface->isServiceRegistered(name).value();
}

void PrintRatio(const char *what, const char *baseline, double a, double b, double goal)
{
    std::printf("%-58s %8.2f ms\n", what, a);
    std::printf("%-58s %8.2f ms\n", baseline, b);
    std::printf("ratio %52s %8.2fx (goal at most %.1fx: %s)\n\n", "", a / b, goal,
                a <= goal * b ? "met" : "not met");
}

// A row measured for comparison, which no goal is set for.
void PrintComparison(const char *what, const char *baseline, double a, double b)
{
    std::printf("%-58s %8.2f ms\n", what, a);
    std::printf("%-58s %8.2f ms\n", baseline, b);
    std::printf("ratio %52s %8.2fx (for comparison, no goal)\n\n", "", a / b);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    const QString folder = work.path() + u"/program"_s;
    const QString runtime = work.path() + u"/runtime"_s;
    const QString services = work.path() + u"/share/dbus-1/services"_s;
    QDir().mkpath(folder);
    QDir().mkpath(services);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

    // The program folder as installed: the front and the service side by
    // side, their settings beside them with 300 own services in News.
    if (!CopyProgram(QStringLiteral(ORVANTA), folder + u"/orvanta"_s) ||
        !CopyProgram(QStringLiteral(SEARCH_PROVIDER), folder + u"/orvanta-search-provider"_s))
        return 1;
    QByteArray ini = "[Type3]\nSearch1=storm surge\nDefault=1\n";
    for (int i = 1; i <= 300; ++i)
        ini += "[Type3 Service " + QByteArray::number(i) + "]\nName=Tides " +
               QByteArray::number(i) + "\nHomePage=http://tides" + QByteArray::number(i) +
               ".example/\nSearch=http://tides" + QByteArray::number(i) +
               ".example/?q={searchTerms}\n";
    if (!WriteFile(folder + u"/orvanta.ini"_s, ini))
        return 1;

    // A session bus that starts both services from their files.
    const QString busAddress = u"unix:path="_s + work.path() + u"/bus"_s;
    WriteFile(services + u"/"_s + BusName + u".service"_s,
              "[D-BUS Service]\nName=" + BusName.toUtf8() + "\nExec=" + QFile::encodeName(folder) +
                  "/orvanta-search-provider\n");
    WriteFile(services + u"/"_s + BareName + u".service"_s,
              "[D-BUS Service]\nName=" + BareName.toUtf8() + "\nExec=" BARE_DBUS_SERVICE "\n");
    qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress.toUtf8());
    // The session bus's own configuration, which finds the services' files
    // under the data folders it is given.
    QProcess daemon;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_DIRS"_s, work.path() + u"/share"_s);
    environment.insert(u"XDG_DATA_HOME"_s, work.path() + u"/share"_s);
    daemon.setProcessEnvironment(environment);
    daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--address="_s + busAddress});
    if (!daemon.waitForStarted())
        return 1;
    // No event loop yet: the bus's socket is waited for by sleeping.
    for (int i = 0; i < 100 && !QFile::exists(work.path() + u"/bus"_s); ++i)
        QThread::msleep(20);

    Application application(argc, argv);
    PrepareTestApplication();
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, u"bench"_s);
    if (!bus.isConnected()) {
        std::fprintf(stderr, "no bus at %s\n", qPrintable(busAddress));
        return 1;
    }

    // The running window, listening where the front and the service hand
    // their requests.
    const QString socket = RequestChannelPath(folder + u"/orvanta.ini"_s);
    const ChannelClaim claim = ClaimRequestChannel(socket, QByteArray());
    if (claim.result != ChannelClaim::Result::Listening)
        return 1;
    WindowFixture window(QStringLiteral("\"/bin/true\""));
    RequestServer server(claim.listening, socket, MaxRequestBytes, ActOnHandedOverRequest);
    const int pagesServices = CategoryRowCount[1] - 1;
    int started = 0;
    QElapsedTimer clock;
    double lastStartMs = 0;
    const auto recorder = RecordProgramStarts([&](const QString &, const QStringList &) {
        if (++started == pagesServices)
            lastStartMs = clock.nsecsElapsed() / 1e6;
    });
    const auto waitForSearches = [&]() -> double {
        while (started < pagesServices && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return started == pagesServices ? lastStartMs : -1;
    };

    const QDBusMessage query =
        QDBusMessage::createMethodCall(BusName, ProviderPath, Provider, u"GetInitialResultSet"_s)
        << QStringList{u"news"_s, u"storm"_s, u"surge"_s};
    const QDBusMessage bareQuery =
        QDBusMessage::createMethodCall(BareName, u"/bare"_s, Provider, u"GetInitialResultSet"_s)
        << QStringList{u"news"_s, u"storm"_s, u"surge"_s};

    QList<double> cold, bareCold, warm, ownPrefix, empty, activation, handOver;
    bool failed = false;
    for (int run = -2; run < runs && !failed; ++run) {
        const bool oursFirst = run % 2 == 0;
        // Cold: neither service runs.
        failed |= !EndOwner(bus, BusName) || !EndOwner(bus, BareName);
        Settle();
        const double a = TimedCall(bus, oursFirst ? query : bareQuery);
        Settle();
        const double b = TimedCall(bus, oursFirst ? bareQuery : query);
        const double coldMs = oursFirst ? a : b, bareMs = oursFirst ? b : a;

        // Warm, on the service just started.
        QList<double> w, p, e;
        for (int i = 0; i < 20; ++i) {
            w << TimedCall(bus, query);
            p << TimedCall(bus, QDBusMessage::createMethodCall(BusName, ProviderPath, Provider,
                                                               u"GetInitialResultSet"_s)
                                    << QStringList{u"tides"_s, u"storm"_s});
            e << TimedCall(bus, QDBusMessage::createMethodCall(
                                    BusName, RunnerPath, u"org.kde.krunner1"_s, u"Teardown"_s));
        }

        // Activation against the hand-over of today.
        const auto activate = [&]() -> double {
            Settle();
            started = 0;
            clock.start();
            bus.call(
                QDBusMessage::createMethodCall(BusName, ProviderPath, Provider, u"ActivateResult"_s)
                    << u"1::northern lights"_s << QStringList{u"northern"_s, u"lights"_s} << 0u,
                QDBus::NoBlock);
            return waitForSearches();
        };
        const auto handOverRun = [&]() -> double {
            Settle();
            started = 0;
            QProcess process;
            clock.start();
            process.start(folder + u"/orvanta"_s,
                          {u"--category=1"_s, u"--search"_s, u"--"_s, u"northern lights"_s});
            const double ms = waitForSearches();
            process.waitForFinished(30000);
            return process.exitCode() == 0 ? ms : -1;
        };
        const double c = oursFirst ? activate() : handOverRun();
        const double d = oursFirst ? handOverRun() : activate();
        const double activationMs = oursFirst ? c : d, handOverMs = oursFirst ? d : c;

        failed |= coldMs < 0 || bareMs < 0 || activationMs < 0 || handOverMs < 0 || Median(w) < 0 ||
                  Median(p) < 0 || Median(e) < 0;
        if (run >= 0) {
            cold << coldMs;
            bareCold << bareMs;
            warm << Median(w);
            ownPrefix << Median(p);
            empty << Median(e);
            activation << activationMs;
            handOver << handOverMs;
        }
    }
    EndOwner(bus, BusName);
    EndOwner(bus, BareName);
    daemon.terminate();
    daemon.waitForFinished();
    if (failed) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    PrintRatio("cold: first query, the bus starts orvanta-search-provider",
               "baseline: the same for a bare QtDBus service", Median(cold), Median(bareCold), 1.5);
    PrintRatio("warm: \"news storm surge\" with 300 own services",
               "baseline: an empty method of the same service", Median(warm), Median(empty), 2.0);
    PrintComparison("warm: \"tides storm\": 300 own services match, 300 results",
                    "baseline: an empty method of the same service", Median(ownPrefix),
                    Median(empty));
    PrintRatio("activation: ActivateResult to the searches started",
               "baseline: orvanta --search handed over, the same", Median(activation),
               Median(handOver), 1.2);
    return 0;
}
