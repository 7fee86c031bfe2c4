// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window module's boundary: one exported symbol, named after the version
// of what the front hands it, and a module of another version refused by the
// front before any of its code runs. What the front prints is in the user's
// language.
#include "app/windowStart.h"

#include <QDir>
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

    // A shortcut or a name that --service cannot find without --category is
    // refused by the front itself, before any window: one line, exit code 2.
    void unknownServiceShortcutIsRefused()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString front = dir.filePath(u"orvanta"_s);
        QVERIFY(QFile::copy(QStringLiteral(FRONT), front));
        QVERIFY(QFile::setPermissions(front, QFile::ReadOwner | QFile::ExeOwner));
        // The settings beside the program, where a copy keeps them.
        QFile ini(dir.filePath(u"orvanta.ini"_s));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Type1 Service 1]\nName=Wikipedia\nShortcut=wp\n"
                  "Search=https://en.wikipedia.org/w/index.php?search={searchTerms}\n");
        ini.close();

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_s, dir.path());
        process.setProcessEnvironment(environment);
        process.start(front, {u"--service"_s, u"wq"_s, u"--search"_s, u"storm surge"_s});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
                 u"orvanta: no service has the shortcut or the name 'wq'\n"_s);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }

    // The front prints in the user's language, from the translations beside
    // it; English and C print the English of the sources.
    void frontSpeaksTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed");
        const QStringList privateAlone{u"--private"_s};
        const QStringList missingFile{u"--import"_s, u"/nonexistent/engine.xml"_s};
        QTest::newRow("German refusal") << u"de_DE.UTF-8"_s << privateAlone << 2
                                        << u"orvanta: --private gehört zu --search\n"_s;
        QTest::newRow("C refusal")
            << u"C.UTF-8"_s << privateAlone << 2 << u"orvanta: --private goes with --search\n"_s;
        QTest::newRow("British English refusal") << u"en_GB.UTF-8"_s << privateAlone << 2
                                                 << u"orvanta: --private goes with --search\n"_s;
        QTest::newRow("German, a file that is not there")
            << u"de_DE.UTF-8"_s << missingFile << 2
            << u"orvanta: \u201e/nonexistent/engine.xml\u201c lässt sich nicht importieren: diese "
               u"Datei gibt es nicht\n"_s;
        QTest::newRow("C, a file that is not there")
            << u"C.UTF-8"_s << missingFile << 2
            << u"orvanta: cannot import '/nonexistent/engine.xml': there is no such file\n"_s;
        QTest::newRow("Japanese help's first line")
            << u"ja_JP.UTF-8"_s << QStringList{u"--help"_s} << 0
            << u"使い方: orvanta [オプション] [キーワード]\n"_s;
        QTest::newRow("C help's first line")
            << u"C"_s << QStringList{u"--help"_s} << 0 << u"Usage: orvanta [options] [keyword]\n"_s;
    }
    void frontSpeaksTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString front = dir.filePath(u"orvanta"_s);
        QVERIFY(QFile::copy(QStringLiteral(FRONT), front));
        QVERIFY(QFile::setPermissions(front, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(QDir(dir.path()).mkdir(u"translations"_s));
        for (const QString &language : {u"de"_s, u"ja"_s})
            QVERIFY(QFile::copy(QStringLiteral(TRANSLATIONS_FOLDER) + u"/orvanta_"_s + language +
                                    u".qm"_s,
                                dir.filePath(u"translations/orvanta_"_s + language + u".qm"_s)));

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &variable : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s})
            environment.remove(variable);
        environment.insert(u"LANG"_s, locale);
        environment.insert(u"XDG_RUNTIME_DIR"_s, dir.path());
        process.setProcessEnvironment(environment);
        process.start(front, arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        const QByteArray output =
            exitCode == 0 ? process.readAllStandardOutput() : process.readAllStandardError();
        const QString text = QString::fromUtf8(output);
        QCOMPARE(exitCode == 0 ? text.left(text.indexOf(u'\n') + 1) : text, printed);
    }
};

QTEST_GUILESS_MAIN(TestWindowModule)
#include "test_window_module.moc"
