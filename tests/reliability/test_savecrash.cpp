// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A save cut off at any moment by a crash leaves the settings file as it was
// before or as it is after: never a mix, never empty, never missing.
#include "settingsState.h"

#include "settings/settings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace
{

const char SaveLoopOption[] = "--save-loop";

// Two complete states that differ in every value: which of the two a file
// holds shows in each of its lines.
SettingsState StateNamed(const QString &name, int shift, bool banner)
{
    SettingsState state;
    for (int c = 1; c <= CategoryCount; ++c) {
        for (int n = 1; n <= KeywordSlots; ++n)
            state.keywords.append(QStringLiteral("%1 keyword %2.%3").arg(name).arg(c).arg(n));
        state.defaults.append(1 + (c + shift) % KeywordSlots);
    }
    state.banner = banner;
    return state;
}

const SettingsState OldState = StateNamed(QStringLiteral("old"), 0, true);
const SettingsState NewState = StateNamed(QStringLiteral("new"), 4, false);

// The child: saves the two states in turn until it is killed. It says "ready"
// once the first save is on disk.
int SaveLoop(const QString &path)
{
    for (quint64 i = 0;; ++i) {
        ApplySettingsState(i % 2 == 0 ? OldState : NewState);
        SaveSettingsTo(path);
        if (i == 0) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        }
    }
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray BytesSavedFor(const QString &path, const SettingsState &state)
{
    ApplySettingsState(state);
    SaveSettingsTo(path);
    return FileBytes(path);
}

} // namespace

class TestSaveCrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ClearKeywordHistory(); }

    void killedSaveLeavesOneCompleteFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray oldBytes =
            BytesSavedFor(dir.filePath(QStringLiteral("old.ini")), OldState);
        const QByteArray newBytes =
            BytesSavedFor(dir.filePath(QStringLiteral("new.ini")), NewState);
        QVERIFY(!oldBytes.isEmpty() && oldBytes != newBytes);
        // Saving the other state over a file gives the same bytes as saving it
        // into a new one: the two byte strings are the only right contents.
        QCOMPARE(BytesSavedFor(dir.filePath(QStringLiteral("old.ini")), NewState), newBytes);

        const QString path = dir.filePath(QStringLiteral("orvanta.ini"));
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("random seed %u", seed);
        QRandomGenerator random(seed);
        // Bounded by count and by time: a loaded machine gets fewer kills.
        const int maxKills = 300;
        const QDeadlineTimer deadline(60 * 1000);
        int kills = 0;
        int sawOld = 0;
        for (; kills < maxKills && !deadline.hasExpired(); ++kills) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(SaveLoopOption), path});
            QVERIFY2(child.waitForReadyRead(20000), "the saving child did not start");
            // Anywhere from the middle of the next save to a few saves later.
            QThread::usleep(random.bounded(4000));
            child.kill(); // SIGKILL: no handler, no flush, no cleanup
            QVERIFY(child.waitForFinished(20000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            QVERIFY2(QFile::exists(path),
                     qPrintable(QStringLiteral("missing after kill %1").arg(kills)));
            const QByteArray bytes = FileBytes(path);
            QVERIFY2(bytes == oldBytes || bytes == newBytes,
                     qPrintable(QStringLiteral("after kill %1 the file holds %2 bytes: %3")
                                    .arg(kills)
                                    .arg(bytes.size())
                                    .arg(QString::fromUtf8(bytes.left(200)))));
            sawOld += bytes == oldBytes;
        }
        // A killed save may leave its temporary file beside the settings file;
        // it is never read, and the next save takes it away.
        const int leftovers = int(QDir(dir.path()).entryList(QDir::Files).size()) - 3;
        qInfo("%d kills: %d left the old state, %d the new one; %d temporary files left over",
              kills, sawOld, kills - sawOld, leftovers);
        BytesSavedFor(path, OldState);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral("new.ini"), QStringLiteral("old.ini"),
                              QStringLiteral("orvanta.ini")}));
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], SaveLoopOption) == 0)
        return SaveLoop(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestSaveCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_savecrash.moc"
