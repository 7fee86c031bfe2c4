// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A start whose window cannot be built: the error box says why in words, no
// request reaches a window that is not there, the starts that hand one over
// meanwhile are told it was not taken, and the program ends.
#include "tests/support/addressSpaceLimit.h"
#include "tests/support/recordedStarts.h"
#include "tests/support/windowFixture.h"

#include "app/application.h"
#include "app/windowRun.h"
#include "app/windowStart.h"
#include "commandline/requestMessage.h"
#include "platform/desktop/programStarter.h"
#include "platform/desktop/requestChannel.h"
#include "platform/session/errorBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Sparse: it takes no room on the disk, and no memory holds it.
constexpr qint64 HugeSettingsBytes = 100LL * 1024 * 1024 * 1024;

// A search of every Pages service, as `orvanta --category 1 --search storm`
// hands it over.
QByteArray SearchRequest()
{
    CommandLineRequest request;
    request.category = 1;
    request.keyword = u"storm"_s;
    request.search = true;
    return EncodeRequest(request);
}

enum class HandedOver { BeforeTheWindow, WhileTheBoxShows, AfterTheBox };

} // namespace

class TestStartUpError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QFile::remove(TestSettingsLocation().path); }

    void requestsMeetNoHalfBuiltWindow_data()
    {
        QTest::addColumn<HandedOver>("when");
        // What the start that hands over learns: taken (true) or not.
        QTest::addColumn<bool>("taken");
        // Already in the socket: the sender was told it was taken, and it is
        // let go unread.
        QTest::newRow("handed over while the window was being built")
            << HandedOver::BeforeTheWindow << true;
        QTest::newRow("handed over while the error box shows")
            << HandedOver::WhileTheBoxShows << false;
        QTest::newRow("handed over once OK was pressed") << HandedOver::AfterTheBox << false;
    }

    void requestsMeetNoHalfBuiltWindow()
    {
        QFETCH(HandedOver, when);
        QFETCH(bool, taken);
        const QString settingsPath = TestSettingsLocation().path;
        {
            QFile settings(settingsPath);
            QVERIFY(settings.open(QIODevice::WriteOnly));
            QVERIFY(settings.resize(HugeSettingsBytes));
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString socket = folder.filePath(u"requests.socket"_s);
        const ChannelClaim claim = ClaimRequestChannel(socket, std::nullopt);
        QCOMPARE(int(claim.result), int(ChannelClaim::Result::Listening));
        RequestServer server(claim.listening, socket, MaxRequestBytes, ActOnHandedOverRequest);

        QList<RecordedStart> starts;
        const auto starter =
            RecordProgramStarts([&](const QString &program, const QStringList &arguments) {
                starts.append({program, arguments});
            });
        std::optional<bool> handed;
        QStringList errors;
        const auto boxes = RecordErrorBoxes([&](const QString &message) {
            errors << message;
            if (when == HandedOver::WhileTheBoxShows)
                handed = HandOverRequest(socket, SearchRequest());
            // The box's own message loop, which reads the socket.
            QTest::qWait(50);
        });
        if (when == HandedOver::BeforeTheWindow)
            handed = HandOverRequest(socket, SearchRequest());

        WindowStart start;
        start.settings = TestSettingsLocation();
        int exitCode = -1;
        {
            const AddressSpaceLimit memory(qint64(2) * 1024 * 1024 * 1024);
            exitCode = RunMainWindow(*static_cast<Application *>(qApp), start, &server);
        }
        if (when == HandedOver::AfterTheBox)
            handed = HandOverRequest(socket, SearchRequest());
        QTest::qWait(50);

        QCOMPARE(exitCode, 0);
        QVERIFY(!OVForm);
        QCOMPARE(errors, QStringList{u"The settings file %1 is too large to read."_s.arg(
                             QDir::toNativeSeparators(settingsPath))});
        QVERIFY(handed);
        QCOMPARE(*handed, taken);
        QCOMPARE(starts, QList<RecordedStart>());
        // The file is the user's, left as it was.
        QCOMPARE(QFileInfo(settingsPath).size(), HugeSettingsBytes);
    }
};

int main(int argc, char **argv)
{
    // Start-up itself prepares the application (RunMainWindow).
    Application app(argc, argv);
    TestStartUpError test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startuperror.moc"
