// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Asked to end from outside (shutdown, logout, a closed terminal), the program
// saves what closing its window saves, then ends.
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"

#include "app/application.h"
#include "app/sessionEnd.h"
#include "keywords/keywordHistory.h"
#include "keywords/newKeyword.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include <unistd.h>

class TestSessionEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SaveWhenTheSessionEnds(); }

    void signalSavesAndEnds_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalSavesAndEnds()
    {
        QFETCH(int, signal);
        WindowFixture fixture(QString(), "[Mine]\nnote=kept\n");
        fixture.answerNextKeywordDialog(QStringLiteral("tide tables"));
        fixture.ui().NewKeyword1->trigger();

        QTimer::singleShot(0, [signal] { std::raise(signal); });
        // Only a hang ends the loop with 1.
        QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);

        QFile file(TestSettingsLocation().path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY2(saved.startsWith("[Mine]\nnote=kept\n[Option]\nBanner=1\n[Type1]\n"
                                  "Search1=tide tables\n"),
                 saved.constData());
        QVERIFY(fixture.errors.isEmpty());
    }

    // The save fails (a settings file nobody may write, root included): the
    // failure goes to the error output, no box waits for an answer, and the
    // program ends all the same, also from under a dialog.
    void signalWithAFailedSaveSaysSoAndEnds_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("underDialog");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGTERM under the new-keyword dialog") << int(SIGTERM) << true;
    }
    void signalWithAFailedSaveSaysSoAndEnds()
    {
        QFETCH(int, signal);
        QFETCH(bool, underDialog);
        WindowFixture fixture(QString(), "[Mine]\nnote=kept\n");
        QVERIFY(QFile::setPermissions(TestSettingsLocation().path, QFile::ReadOwner | QFile::ReadOther));
        PushKeyword(1, QStringLiteral("unsaved"));

        QTemporaryFile errorOutput;
        QVERIFY(errorOutput.open());
        const int savedStderr = ::dup(STDERR_FILENO);
        ::dup2(errorOutput.handle(), STDERR_FILENO);
        if (underDialog) {
            QTimer::singleShot(0, [] { OVForm->ui()->NewKeyword1->trigger(); });
            QTimer::singleShot(200, [signal] {
                QVERIFY(NewKeywordForm->isVisible());
                std::raise(signal);
            });
        } else {
            QTimer::singleShot(0, [signal] { std::raise(signal); });
        }
        QTimer::singleShot(20000, [] { QCoreApplication::exit(2); });
        const int code = QCoreApplication::exec();
        std::fflush(stderr);
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);

        QCOMPARE(code, 1);
        QCOMPARE(fixture.errors, QStringList());
        // A dialog's loop that ends so leaves it on the screen until the
        // program is gone.
        NewKeywordForm->hide();
        QVERIFY(errorOutput.seek(0));
        QCOMPARE(errorOutput.readAll(),
                 "orvanta: Unable to write to " + QFile::encodeName(TestSettingsLocation().path) + "\n");
        QFile file(TestSettingsLocation().path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Mine]\nnote=kept\n"));
        QVERIFY(QFile::setPermissions(TestSettingsLocation().path, QFile::ReadOwner | QFile::WriteOwner));
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv);
    PrepareTestApplication();
    TestSessionEnd test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_sessionend.moc"
