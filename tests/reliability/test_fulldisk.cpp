// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving onto a full disk: the save reports "Unable to write to <path>", the
// file on disk keeps its old bytes, and the keywords in memory stay as they are.
#include "settingsState.h"

#include "platform/error.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/mount.h>

Q_DECLARE_METATYPE(SettingsState)

namespace
{

constexpr qint64 Page = 4096;

SettingsState StateOf(const QString &word, int length)
{
    SettingsState state = DefaultSettingsState();
    for (int i = 0; i < state.keywords.size(); ++i)
        state.keywords[i] = QStringLiteral("%1 %2 ").arg(word).arg(i).leftJustified(length, u'.');
    for (int c = 0; c < CategoryCount; ++c)
        state.defaults[c] = 1 + c;
    return state;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fills the file system with one file, then gives back `spare` bytes of it.
bool FillDisk(const QString &path, qint64 spare)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray chunk(Page, 'f');
    while (filler.write(chunk) == chunk.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
    return filler.resize(filler.size() - spare);
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_disk;

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_disk = m_dir->filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkdir(m_disk));
        // A small file system of its own to fill, so the real disk is not touched.
        if (::mount("orvanta-test", QFile::encodeName(m_disk).constData(), "tmpfs", 0,
                    "size=64k") != 0) {
            const QString reason = QStringLiteral("cannot mount a small tmpfs: %1")
                                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
            m_disk.clear();
            QSKIP(qPrintable(reason));
        }
    }

    void cleanup()
    {
        if (!m_disk.isEmpty())
            QVERIFY(::umount2(QFile::encodeName(m_disk).constData(), MNT_DETACH) == 0);
        m_disk.clear();
        m_dir.reset();
        ClearKeywordHistory();
        BannerOn = true;
    }

    void saveOnFullDiskFailsAndKeepsOldFile_data()
    {
        QTest::addColumn<qint64>("spare");
        QTest::addColumn<SettingsState>("newState");
        QTest::newRow("no room at all") << qint64(0) << StateOf(QStringLiteral("new"), 20);
        QTest::newRow("room for part of the new file")
            << Page << StateOf(QStringLiteral("longer"), 200);
    }

    void saveOnFullDiskFailsAndKeepsOldFile()
    {
        QFETCH(qint64, spare);
        QFETCH(SettingsState, newState);
        const QString path = m_disk + QStringLiteral("/orvanta.ini");
        ApplySettingsState(StateOf(QStringLiteral("old"), 20));
        SaveSettingsTo(path);
        const QByteArray oldBytes = FileBytes(path);
        QVERIFY(!oldBytes.isEmpty());
        QVERIFY(FillDisk(m_disk + QStringLiteral("/filler"), spare));

        ApplySettingsState(newState);
        QString message;
        try {
            SaveSettingsTo(path);
        } catch (const AppError &error) {
            message = error.message();
        }
        QCOMPARE(message, QStringLiteral("Unable to write to ") + path);
        QCOMPARE(FileBytes(path), oldBytes);
        QVERIFY(CurrentSettingsState() == newState);
        // The failed save took its temporary file away again.
        QCOMPARE(QDir(m_disk).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("filler"), QStringLiteral("orvanta.ini")}));
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)

#include "test_fulldisk.moc"
