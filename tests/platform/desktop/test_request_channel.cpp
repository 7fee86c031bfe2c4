// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/requestChannel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

class TestRequestChannel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstStartListensLaterOnesHandOver();
    void plainStartOnlyLooks();
    void helperHandsOverButNeverListens();
    void socketOfAnEndedProgramIsTakenOver();
    void foreignUserGarbageAndOversizedAreLetGo_data();
    void foreignUserGarbageAndOversizedAreLetGo();
    void socketIsPrivateAndPerSettingsFile();
    void anotherUserCannotTakeTheFolderFirst();
    void aLongFolderPathStillHandsOver();
    void readingStopsAndGoesOn();

private:
    // A running program: claims the socket and collects what it receives.
    void listen();

    std::unique_ptr<QTemporaryDir> m_runtime;
    QString m_socket;
    std::unique_ptr<RequestServer> m_server;
    QList<QByteArray> m_received;
};

namespace
{

constexpr qsizetype MaxBytes = 1024;

} // namespace

enum class Sender { SameUser, OtherUser, Unknown };
Q_DECLARE_METATYPE(Sender)

namespace
{

} // namespace

void TestRequestChannel::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
    QVERIFY(QFile::setPermissions(m_runtime->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
    m_socket = RequestChannelPath(u"/opt/orvanta/orvanta.ini"_s);
    m_received.clear();
}

void TestRequestChannel::cleanup()
{
    m_server.reset();
    m_runtime.reset();
}

void TestRequestChannel::listen()
{
    const ChannelClaim claim = ClaimRequestChannel(m_socket, QByteArray("first"));
    QCOMPARE(claim.result, ChannelClaim::Result::Listening);
    m_server = std::make_unique<RequestServer>(
        claim.listening, m_socket, MaxBytes,
        [this](const QByteArray &bytes) { m_received.append(bytes); });
}

void TestRequestChannel::firstStartListensLaterOnesHandOver()
{
    listen();
    QCOMPARE(ClaimRequestChannel(m_socket, QByteArray("second")).result,
             ChannelClaim::Result::HandedOver);
    QCOMPARE(ClaimRequestChannel(m_socket, QByteArray("third")).result,
             ChannelClaim::Result::HandedOver);
    QTRY_COMPARE(m_received, (QList<QByteArray>{"second", "third"}));

    // The program ends: its socket goes with it, and the next start listens.
    m_server.reset();
    QVERIFY(!QFile::exists(m_socket));
    listen();
}

void TestRequestChannel::plainStartOnlyLooks()
{
    listen();
    const ChannelClaim look = ClaimRequestChannel(m_socket, std::nullopt);
    QCOMPARE(look.result, ChannelClaim::Result::OtherRunning);
    QCOMPARE(look.listening, -1);
    // The running program still has its socket and hears the next start.
    QCOMPARE(ClaimRequestChannel(m_socket, QByteArray("after")).result,
             ChannelClaim::Result::HandedOver);
    QTRY_COMPARE(m_received, QList<QByteArray>{"after"});
}

void TestRequestChannel::helperHandsOverButNeverListens()
{
    // No program runs: nothing is taken, and the socket stays free for the
    // program the helper starts instead.
    QVERIFY(!HandOverRequest(m_socket, QByteArray("lost")));
    QVERIFY(!QFile::exists(m_socket));
    listen();
    QVERIFY(HandOverRequest(m_socket, QByteArray("desktop search")));
    QTRY_COMPARE(m_received, QList<QByteArray>{"desktop search"});
    // The running program kept its socket: the next start hands over too.
    QCOMPARE(ClaimRequestChannel(m_socket, QByteArray("after")).result,
             ChannelClaim::Result::HandedOver);
    QTRY_COMPARE(m_received, (QList<QByteArray>{"desktop search", "after"}));
}

void TestRequestChannel::socketOfAnEndedProgramIsTakenOver()
{
    // A program killed while listening leaves its socket file behind.
    const int stale = socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(m_socket);
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QCOMPARE(bind(stale, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    close(stale);
    QVERIFY(QFile::exists(m_socket));

    listen();
    QCOMPARE(ClaimRequestChannel(m_socket, QByteArray("heard")).result,
             ChannelClaim::Result::HandedOver);
    QTRY_COMPARE(m_received, QList<QByteArray>{"heard"});
}

void TestRequestChannel::foreignUserGarbageAndOversizedAreLetGo_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<Sender>("sender");
    QTest::addColumn<bool>("received");

    QTest::newRow("the same user's request is received")
        << QByteArray("ok") << Sender::SameUser << true;
    QTest::newRow("another user's request is closed unread")
        << QByteArray("from another user") << Sender::OtherUser << false;
    QTest::newRow("a request whose sender the system does not name is let go")
        << QByteArray("from nobody knows") << Sender::Unknown << false;
    QTest::newRow("more than the limit is dropped")
        << QByteArray(MaxBytes + 1, 'x') << Sender::SameUser << false;
    QTest::newRow("exactly the limit is received")
        << QByteArray(MaxBytes, 'x') << Sender::SameUser << true;
}

void TestRequestChannel::foreignUserGarbageAndOversizedAreLetGo()
{
    QFETCH(QByteArray, sent);
    QFETCH(Sender, sender);
    QFETCH(bool, received);

    listen();
    // The first request comes from the user the row names, the next one from
    // the same user.
    int requests = 0;
    const auto peer = OverridePeerUser([&](std::optional<unsigned> reported) {
        if (requests++ > 0 || sender == Sender::SameUser)
            return reported;
        return sender == Sender::OtherUser ? std::optional<unsigned>(geteuid() + 1) : std::nullopt;
    });
    ClaimRequestChannel(m_socket, sent);
    // Taken in order: once the next request is in, the first one has been
    // dealt with.
    QCOMPARE(ClaimRequestChannel(m_socket, QByteArray("next")).result,
             ChannelClaim::Result::HandedOver);
    QTRY_VERIFY(!m_received.isEmpty() && m_received.last() == "next");
    QCOMPARE(m_received, received ? (QList<QByteArray>{sent, "next"}) : QList<QByteArray>{"next"});
}

void TestRequestChannel::socketIsPrivateAndPerSettingsFile()
{
    QVERIFY(m_socket.startsWith(m_runtime->path() + u'/'));
    QVERIFY(m_socket.endsWith(u".socket"_s));
    QCOMPARE(RequestChannelPath(u"/opt/orvanta/orvanta.ini"_s), m_socket);
    QVERIFY(RequestChannelPath(u"/home/me/orvanta/orvanta.ini"_s) != m_socket);

    // A runtime folder others may enter is not used: a folder of the
    // program's own in the user's cache folder takes its place.
    QTemporaryDir home;
    const QString cache = home.path() + u"/cache"_s;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    QVERIFY(QFile::setPermissions(m_runtime->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadOther |
                                                         QFile::ExeOther));
    const QString fallback = RequestChannelPath(u"/opt/orvanta/orvanta.ini"_s);
    const QString own = cache + u"/orvanta"_s;
    QVERIFY2(fallback.startsWith(own + u'/'), qPrintable(fallback));
    struct stat status {
    };
    QCOMPARE(lstat(QFile::encodeName(own).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0700u);

    // Without XDG_RUNTIME_DIR, the same.
    qunsetenv("XDG_RUNTIME_DIR");
    QCOMPARE(RequestChannelPath(u"/opt/orvanta/orvanta.ini"_s), fallback);

    // The program's folder left open to others is made the user's alone.
    QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::WriteOther | QFile::ExeOther));
    QCOMPARE(RequestChannelPath(u"/opt/orvanta/orvanta.ini"_s), fallback);
    QCOMPARE(lstat(QFile::encodeName(own).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0700u);
    qunsetenv("XDG_CACHE_HOME");
}

// Without a runtime folder, another local user cannot turn the hand-over off
// by creating the folder the program would use first: the shared temporary
// folder is not used at all.
void TestRequestChannel::anotherUserCannotTakeTheFolderFirst()
{
    if (geteuid() != 0)
        QSKIP("making a folder another user's takes root");
    QTemporaryDir temporary;
    QTemporaryDir home;
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + u"/cache"_s));
    qunsetenv("XDG_RUNTIME_DIR");
    // Another user's folders, where the program used to look.
    for (const QString &name : {u"/orvanta-"_s + QString::number(geteuid()), u"/orvanta"_s}) {
        const QByteArray squatted = QFile::encodeName(temporary.path() + name);
        QCOMPARE(mkdir(squatted.constData(), 0700), 0);
        QCOMPARE(chown(squatted.constData(), 65534, 65534), 0);
    }
    m_socket = RequestChannelPath(u"/opt/orvanta/orvanta.ini"_s);
    QVERIFY2(m_socket.startsWith(home.path() + u"/cache/orvanta/"_s), qPrintable(m_socket));
    listen();
    QCOMPARE(ClaimRequestChannel(m_socket, QByteArray("handed over")).result,
             ChannelClaim::Result::HandedOver);
    QTRY_COMPARE(m_received, QList<QByteArray>{"handed over"});
    m_server.reset();

    // The program's folder in the cache made someone else's: no channel
    // rather than someone else's.
    const QByteArray own = QFile::encodeName(home.path() + u"/cache/orvanta"_s);
    QCOMPARE(chown(own.constData(), 65534, 65534), 0);
    QCOMPARE(RequestChannelPath(u"/opt/orvanta/orvanta.ini"_s), QString());
    qunsetenv("TMPDIR");
    qunsetenv("XDG_CACHE_HOME");
}

// A runtime folder with a path too long for a socket's address still takes
// the socket, and hands requests over.
void TestRequestChannel::aLongFolderPathStillHandsOver()
{
    QString folder = m_runtime->path();
    while (folder.size() < 200)
        folder += u"/a-folder-with-a-long-name"_s;
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    m_socket = RequestChannelPath(u"/opt/orvanta/orvanta.ini"_s);
    QVERIFY(m_socket.startsWith(folder + u'/'));
    QVERIFY(m_socket.size() > 108);
    listen();
    QVERIFY(QFile::exists(m_socket));
    QCOMPARE(ClaimRequestChannel(m_socket, QByteArray("far away")).result,
             ChannelClaim::Result::HandedOver);
    QTRY_COMPARE(m_received, QList<QByteArray>{"far away"});
    m_server.reset();
    QVERIFY(!QFile::exists(m_socket));
}

// Reading can stop while requests wait elsewhere: what comes meanwhile stays
// in the socket, also the second of two that came together, and is read
// when reading goes on.
void TestRequestChannel::readingStopsAndGoesOn()
{
    const ChannelClaim claim = ClaimRequestChannel(m_socket, QByteArray("first"));
    QCOMPARE(claim.result, ChannelClaim::Result::Listening);
    m_server = std::make_unique<RequestServer>(claim.listening, m_socket, MaxBytes,
                                               [this](const QByteArray &bytes) {
                                                   m_received.append(bytes);
                                                   m_server->setReading(false);
                                               });
    QCOMPARE(ClaimRequestChannel(m_socket, QByteArray("one")).result,
             ChannelClaim::Result::HandedOver);
    QCOMPARE(ClaimRequestChannel(m_socket, QByteArray("two")).result,
             ChannelClaim::Result::HandedOver);
    QTRY_COMPARE(m_received, QList<QByteArray>{"one"});
    QTest::qWait(200);
    QCOMPARE(m_received, QList<QByteArray>{"one"});
    m_server->setReading(true);
    QTRY_COMPARE(m_received, (QList<QByteArray>{"one", "two"}));
}

QTEST_GUILESS_MAIN(TestRequestChannel)
#include "test_request_channel.moc"
