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
//   recorded instead of made);
// - scaling: "tides storm", which names 300 own services, with 40,000 own
//   services in the settings against the same query with 4,000 (goal within
//   2x, and under 100 ms), as GNOME Shell asks it (GetInitialResultSet, then
//   GetResultMetas for the five it shows) and as KRunner does (Match, every
//   result described); beside it, for comparison only, "harbour storm",
//   which names every one of them.
//
// Medians of interleaved runs, printed with their ratios.
//
//   desktopsearch_bench [runs]     (default 15)
#include "tests/support/windowFixture.h"

#include "app/application.h"
#include "bench/measures.h"
#include "bench/searchesStarted.h"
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

#include <algorithm>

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

// Put in the settings file's place in one step, as a save does: the service
// reads it again at its next query.
bool ReplaceFile(const QString &path, const QByteArray &bytes)
{
    const QString next = path + u".next"_s;
    return WriteFile(next, bytes) &&
           ::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) == 0;
}

// Settings with `count` own News services: the first 300 named "Tides N",
// the others "Harbour N".
QByteArray OwnServicesSettings(int count)
{
    QByteArray ini = "[Type3]\nSearch1=storm surge\nDefault=1\n";
    for (int i = 1; i <= count; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray name = (i <= 300 ? "Tides " : "Harbour ") + n;
        ini += "[Type3 Service " + n + "]\nName=" + name + "\nHomePage=http://tides" + n +
               ".example/\nSearch=http://tides" + n + ".example/?q={searchTerms}\nShortcut=t" + n +
               "\n";
    }
    return ini;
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

// The program folder as installed: the front and the service side by side,
// their settings beside them with 300 own services in News.
bool PrepareProgramFolder(const QString &folder)
{
    QDir().mkpath(folder);
    return CopyProgram(QStringLiteral(ORVANTA), folder + u"/orvanta"_s) &&
           CopyProgram(QStringLiteral(SEARCH_PROVIDER), folder + u"/orvanta-search-provider"_s) &&
           WriteFile(folder + u"/orvanta.ini"_s, OwnServicesSettings(300));
}

// A session bus of the benchmark's own, which starts both services from
// their files; its address is set for everything started after.
bool StartSessionBus(const QString &work, const QString &folder, QProcess &daemon)
{
    const QString services = work + u"/share/dbus-1/services"_s;
    const QString busAddress = u"unix:path="_s + work + u"/bus"_s;
    QDir().mkpath(services);
    WriteFile(services + u"/"_s + BusName + u".service"_s,
              "[D-BUS Service]\nName=" + BusName.toUtf8() + "\nExec=" + QFile::encodeName(folder) +
                  "/orvanta-search-provider\n");
    WriteFile(services + u"/"_s + BareName + u".service"_s,
              "[D-BUS Service]\nName=" + BareName.toUtf8() + "\nExec=" BARE_DBUS_SERVICE "\n");
    qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress.toUtf8());
    // The session bus's own configuration, which finds the services' files
    // under the data folders it is given.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_DIRS"_s, work + u"/share"_s);
    environment.insert(u"XDG_DATA_HOME"_s, work + u"/share"_s);
    daemon.setProcessEnvironment(environment);
    daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--address="_s + busAddress});
    if (!daemon.waitForStarted())
        return false;
    // No event loop yet: the bus's socket is waited for by sleeping.
    for (int i = 0; i < 100 && !QFile::exists(work + u"/bus"_s); ++i)
        QThread::msleep(20);
    return QFile::exists(work + u"/bus"_s);
}

QDBusMessage ProviderCall(const QString &method)
{
    return QDBusMessage::createMethodCall(BusName, ProviderPath, Provider, method);
}

// The figures of the runs, each list one value per run.
struct Figures {
    QList<double> cold, bareCold, warm, ownPrefix, shortcut, empty, activation, handOver;
};

// Cold: neither service runs; the first of the two alternates.
bool MeasureCold(QDBusConnection &bus, bool oursFirst, Figures &figures)
{
    const QStringList terms{u"news"_s, u"storm"_s, u"surge"_s};
    const QDBusMessage query = ProviderCall(u"GetInitialResultSet"_s) << terms;
    const QDBusMessage bareQuery =
        QDBusMessage::createMethodCall(BareName, u"/bare"_s, Provider, u"GetInitialResultSet"_s)
        << terms;
    if (!EndOwner(bus, BusName) || !EndOwner(bus, BareName))
        return false;
    Settle();
    const double a = TimedCall(bus, oursFirst ? query : bareQuery);
    Settle();
    const double b = TimedCall(bus, oursFirst ? bareQuery : query);
    figures.cold << (oursFirst ? a : b);
    figures.bareCold << (oursFirst ? b : a);
    return a >= 0 && b >= 0;
}

// Warm, on the service just started: medians of 20 calls each.
bool MeasureWarm(QDBusConnection &bus, Figures &figures)
{
    QList<double> w, p, k, e;
    for (int i = 0; i < 20; ++i) {
        k << TimedCall(bus, ProviderCall(u"GetInitialResultSet"_s)
                                << QStringList{u"t150"_s, u"storm"_s, u"surge"_s});
        w << TimedCall(bus, ProviderCall(u"GetInitialResultSet"_s)
                                << QStringList{u"news"_s, u"storm"_s, u"surge"_s});
        p << TimedCall(bus, ProviderCall(u"GetInitialResultSet"_s)
                                << QStringList{u"tides"_s, u"storm"_s});
        e << TimedCall(bus, QDBusMessage::createMethodCall(BusName, RunnerPath,
                                                           u"org.kde.krunner1"_s, u"Teardown"_s));
    }
    figures.warm << Median(w);
    figures.ownPrefix << Median(p);
    figures.shortcut << Median(k);
    figures.empty << Median(e);
    return Median(w) >= 0 && Median(p) >= 0 && Median(k) >= 0 && Median(e) >= 0;
}

// Activation against the hand-over of today; the first of the two alternates.
bool MeasureActivation(QDBusConnection &bus, const QString &folder, SearchesStarted &searches,
                       bool oursFirst, Figures &figures)
{
    const auto activate = [&]() -> double {
        Settle();
        searches.start();
        bus.call(ProviderCall(u"ActivateResult"_s)
                     << u"1::northern lights"_s << QStringList{u"northern"_s, u"lights"_s} << 0u,
                 QDBus::NoBlock);
        return searches.wait();
    };
    const auto handOver = [&]() -> double {
        Settle();
        QProcess process;
        searches.start();
        process.start(folder + u"/orvanta"_s,
                      {u"--category=1"_s, u"--search"_s, u"--"_s, u"northern lights"_s});
        const double ms = searches.wait();
        process.waitForFinished(30000);
        return process.exitCode() == 0 ? ms : -1;
    };
    const double a = oursFirst ? activate() : handOver();
    const double b = oursFirst ? handOver() : activate();
    figures.activation << (oursFirst ? a : b);
    figures.handOver << (oursFirst ? b : a);
    return a >= 0 && b >= 0;
}

// What the desktop asks for one query, in ms; -1 for an error. GNOME Shell
// asks for the results, then for the five it shows; KRunner for every result
// described.
double GnomeQuery(QDBusConnection &bus, const QStringList &terms)
{
    QElapsedTimer clock;
    clock.start();
    const QDBusMessage ids =
        bus.call(ProviderCall(u"GetInitialResultSet"_s) << terms, QDBus::Block, 30000);
    if (ids.type() != QDBusMessage::ReplyMessage)
        return -1;
    const QStringList shown = ids.arguments().value(0).toStringList().mid(0, 5);
    const QDBusMessage metas =
        bus.call(ProviderCall(u"GetResultMetas"_s) << shown, QDBus::Block, 30000);
    return metas.type() == QDBusMessage::ReplyMessage ? clock.nsecsElapsed() / 1e6 : -1;
}

double KRunnerQuery(QDBusConnection &bus, const QStringList &terms)
{
    return TimedCall(
        bus, QDBusMessage::createMethodCall(BusName, RunnerPath, u"org.kde.krunner1"_s, u"Match"_s)
                 << terms.join(u' '));
}

// Per number of own services, per query: the medians of the runs.
struct ScalingFigures {
    QList<double> gnome, krunner, gnomeAll, krunnerAll;
};

// One run: the settings put in place with `count` own services, read by the
// service at a first query (not timed), then medians of 5 queries each.
bool MeasureScaling(QDBusConnection &bus, const QString &folder, int count, ScalingFigures &figures)
{
    if (!ReplaceFile(folder + u"/orvanta.ini"_s, OwnServicesSettings(count)))
        return false;
    const QStringList named{u"tides"_s, u"storm"_s};
    const QStringList every{u"harbour"_s, u"storm"_s};
    if (GnomeQuery(bus, named) < 0 || KRunnerQuery(bus, named) < 0)
        return false;
    // The queries naming 300 first: right after an answer of 40,000 results
    // the service is slower for a while (the memory it gave back is taken
    // again, page by page), which is not the query's doing.
    QList<double> g, k, ga, ka;
    for (int i = 0; i < 5; ++i) {
        g << GnomeQuery(bus, named);
        k << KRunnerQuery(bus, named);
    }
    for (int i = 0; i < 5; ++i) {
        ga << GnomeQuery(bus, every);
        ka << KRunnerQuery(bus, every);
    }
    figures.gnome << Median(g);
    figures.krunner << Median(k);
    figures.gnomeAll << Median(ga);
    figures.krunnerAll << Median(ka);
    return std::min({Median(g), Median(k), Median(ga), Median(ka)}) >= 0;
}

// Interleaved runs of 4,000 and 40,000 own services; the settings of 300
// are put back after.
bool MeasureAllScaling(QDBusConnection &bus, const QString &folder, int runs, ScalingFigures &few,
                       ScalingFigures &many)
{
    bool ok = true;
    for (int run = 0; run < runs && ok; ++run) {
        const bool fewFirst = run % 2 == 0;
        ok = MeasureScaling(bus, folder, fewFirst ? 4000 : 40000, fewFirst ? few : many) &&
             MeasureScaling(bus, folder, fewFirst ? 40000 : 4000, fewFirst ? many : few);
    }
    return ReplaceFile(folder + u"/orvanta.ini"_s, OwnServicesSettings(300)) && ok;
}

// Two rows, 40,000 and 4,000 own services, and their ratio; `goal` says
// whether the goal is checked.
void PrintScaling(const char *what, double many, double few, bool goal)
{
    char row[128];
    std::snprintf(row, sizeof row, "%s, 40,000 own services", what);
    std::printf("%-58s %8.2f ms\n", row, many);
    std::snprintf(row, sizeof row, "%s, 4,000 own services", what);
    std::printf("%-58s %8.2f ms\n", row, few);
    if (goal)
        std::printf("ratio %52s %8.2fx (goal at most 2.0x and under 100 ms: %s)\n\n", "",
                    many / few, Verdict(many <= 2.0 * few && many < 100));
    else
        std::printf("ratio %52s %8.2fx (for comparison, no goal)\n\n", "", many / few);
}

void PrintFigures(const Figures &f, const ScalingFigures &few, const ScalingFigures &many)
{
    PrintRatio("cold: first query, the bus starts orvanta-search-provider",
               "baseline: the same for a bare QtDBus service", Median(f.cold), Median(f.bareCold),
               1.5);
    PrintRatio("warm: \"news storm surge\" with 300 own services",
               "baseline: an empty method of the same service", Median(f.warm), Median(f.empty),
               2.0);
    PrintComparison("warm: \"tides storm\": 300 own services match, 300 results",
                    "baseline: an empty method of the same service", Median(f.ownPrefix),
                    Median(f.empty));
    PrintComparison("warm: \"t150 storm surge\": a shortcut, one service first",
                    "baseline: \"news storm surge\", a category", Median(f.shortcut),
                    Median(f.warm));
    PrintRatio("activation: ActivateResult to the searches started",
               "baseline: orvanta --search handed over, the same", Median(f.activation),
               Median(f.handOver), 1.2);
    PrintScaling("GNOME: \"tides storm\" names 300", Median(many.gnome), Median(few.gnome), true);
    PrintScaling("KRunner: \"tides storm\" names 300", Median(many.krunner), Median(few.krunner),
                 true);
    PrintScaling("GNOME: \"harbour storm\" names all", Median(many.gnomeAll), Median(few.gnomeAll),
                 false);
    PrintScaling("KRunner: \"harbour storm\" names all", Median(many.krunnerAll),
                 Median(few.krunnerAll), false);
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
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QProcess daemon;
    if (!PrepareProgramFolder(folder) || !StartSessionBus(work.path(), folder, daemon))
        return 1;

    Application application(argc, argv);
    PrepareTestApplication();
    QDBusConnection bus = QDBusConnection::connectToBus(
        QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")), u"bench"_s);
    if (!bus.isConnected())
        return 1;
    // The running window, listening where the front and the service hand
    // their requests.
    const QString socket = RequestChannelPath(folder + u"/orvanta.ini"_s);
    const ChannelClaim claim = ClaimRequestChannel(socket, QByteArray());
    if (claim.result != ChannelClaim::Result::Listening)
        return 1;
    WindowFixture window(QStringLiteral("\"/bin/true\""));
    RequestServer server(claim.listening, socket, MaxRequestBytes, ActOnHandedOverRequest);
    SearchesStarted searches;

    Figures figures;
    bool ok = true;
    for (int run = -2; run < runs && ok; ++run) {
        ok = MeasureCold(bus, run % 2 == 0, figures) && MeasureWarm(bus, figures) &&
             MeasureActivation(bus, folder, searches, run % 2 == 0, figures);
        // The first two runs warm up.
        if (run == -1)
            figures = {};
    }
    ScalingFigures few, many;
    ok = ok && MeasureAllScaling(bus, folder, std::max(3, runs / 3), few, many);
    EndOwner(bus, BusName);
    EndOwner(bus, BareName);
    daemon.terminate();
    daemon.waitForFinished();
    if (!ok) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    PrintFigures(figures, few, many);
    return 0;
}
