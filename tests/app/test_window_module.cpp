// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window module's boundary: one exported symbol, named after the version
// of what the front hands it, and a module of another version refused by the
// front before any of its code runs.
#include "app/windowStart.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestWindowModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportsItsEntryOnly()
    {
        const QString nm = QStandardPaths::findExecutable(u"nm"_s);
        if (nm.isEmpty())
            QSKIP("nm is not installed");
        QProcess process;
        process.start(nm, {u"--dynamic"_s, u"--defined-only"_s, u"--format=posix"_s,
                           QStringLiteral(WINDOW_MODULE)});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QStringList names;
        for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                names << QString::fromLatin1(line.split(' ').first());
        QCOMPARE(names, QStringList{QString::fromLatin1(WindowEntryName(WindowStartVersion))});
    }

    void refusesAnotherModule_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("message");
        const QString another = u"belongs to another version of Orvanta (window start %1, this "
                                u"program needs %2); install the program and its window module "
                                u"from the same build"_s;
        QTest::newRow("the entry of before the versions")
            << QStringLiteral(MODULE_VERSION_1) << another.arg(1).arg(WindowStartVersion);
        QTest::newRow("a later version's entry")
            << QStringLiteral(MODULE_LATER_VERSION) << another.arg(99).arg(WindowStartVersion);
        QTest::newRow("no entry at all")
            << QStringLiteral(MODULE_WITHOUT_ENTRY) << u"is not an Orvanta window module"_s;
    }
    void refusesAnotherModule()
    {
        QFETCH(QString, module);
        QFETCH(QString, message);
        // The front loads the module beside it.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString front = dir.filePath(u"orvanta"_s);
        const QString placed = dir.filePath(QString::fromLatin1(WindowModuleName));
        QVERIFY(QFile::copy(QStringLiteral(FRONT), front));
        QVERIFY(QFile::setPermissions(front, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(QFile::copy(module, placed));

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_s, dir.path());
        process.setProcessEnvironment(environment);
        process.start(front, {});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
                 u"orvanta: %1 %2\n"_s.arg(placed, message));
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestWindowModule)
#include "test_window_module.moc"
