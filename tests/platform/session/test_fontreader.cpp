// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font configuration is read beside the start-up. The forms must get the
// same answer from the reader's list of families as from Qt's own, also when
// the start loaded the configuration before the reader began, and a program
// that ends before its application object exists must still end.
#include "app/application.h"
#include "platform/desktop/fontConfigurationLoad.h"
#include "platform/session/fontConfiguration.h"
#include "platform/session/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QTest>

#include <cstring>

namespace
{

const char ExitEarly[] = "--start-reader-and-exit";
// The whole test again, with the configuration loaded as the program's start
// loads it before the window module.
const char LoadEarly[] = "--load-early";
bool loadedEarly = false;

// Qt names a family found at several foundries "Family [Foundry]".
QString WithoutFoundry(QString family)
{
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    if (bracket >= 0)
        family.truncate(bracket);
    return family;
}

} // namespace

class TestFontReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readerListsEveryFamilyQtLists()
    {
        const std::optional<QStringList> listed = InstalledFontFamilies();
        QVERIFY(listed.has_value());
        const QStringList qtFamilies = QFontDatabase::families();
        QVERIFY(!qtFamilies.isEmpty());
        for (const QString &family : qtFamilies)
            QVERIFY2(listed->contains(WithoutFoundry(family), Qt::CaseInsensitive),
                     qPrintable(family));
    }

    void formFamiliesResolveAsQtWould_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("Verdana") << QStringLiteral("Verdana");
        QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif");
        QTest::newRow("installed stand-in") << QStringLiteral("DejaVu Sans");
        QTest::newRow("family nobody has") << QStringLiteral("Orvanta No Such Family");
    }

    // What the window shows: the family asked for where Qt has it, DejaVu
    // Sans where it does not, at the pixel height asked for.
    void formFamiliesResolveAsQtWould()
    {
        QFETCH(QString, family);
        const bool qtHasIt = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
        const QFontInfo shown(PixelFont(family, 13));
        QCOMPARE(shown.family(), qtHasIt ? family : QStringLiteral("DejaVu Sans"));
        QCOMPARE(shown.pixelSize(), 13);
    }

    void programEndingBeforeItsApplicationEnds_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("reader only") << QStringList{QString::fromLatin1(ExitEarly)};
        QTest::newRow("configuration loaded by the start")
            << QStringList{QString::fromLatin1(LoadEarly), QString::fromLatin1(ExitEarly)};
    }
    void programEndingBeforeItsApplicationEnds()
    {
        QFETCH(QStringList, arguments);
        QProcess early;
        early.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(early.waitForFinished(20000));
        QCOMPARE(early.exitStatus(), QProcess::NormalExit);
        QCOMPARE(early.exitCode(), 0);
    }

    void sameAnswersWithTheConfigurationLoadedByTheStart()
    {
        if (loadedEarly)
            QSKIP("this is that run");
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(LoadEarly)});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
    }
};

int main(int argc, char **argv)
{
    loadedEarly = argc > 1 && std::strcmp(argv[1], LoadEarly) == 0;
    std::shared_future<void> loading;
    if (loadedEarly) {
        // Qt Test reads the rest of the arguments as its own.
        --argc;
        ++argv;
        loading = LoadFontConfigurationEarly();
        if (!loading.valid())
            return 3;
    }
    StartReadingFontConfiguration(loading);
    if (argc > 1 && std::strcmp(argv[1], ExitEarly) == 0)
        return 0;
    Application application(argc, argv);
    TestFontReader test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fontreader.moc"
