// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Today's services as the program finds them: the installed folder beside the
// program's, or a build folder's copy; one source per category; and the
// files taken by `orvanta --import` as any import takes them. SERVICES_DIR is
// the source tree's folder.
#include "catalogue/categories.h"
#include "catalogue/ownServices.h"
#include "commandline/commandLine.h"
#include "servicefiles/serviceFiles.h"
#include "servicefiles/serviceFormats.h"
#include "servicefiles/todaysServices.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTodaysServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ClearOwnServices(); }

    void folderBesideTheProgram_data()
    {
        QTest::addColumn<QStringList>("folders"); // made under a temporary root
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("found"); // empty: none
        QTest::newRow("installed under the prefix")
            << QStringList{u"lib/orvanta"_s, u"share/orvanta/services/pages"_s} << u"lib/orvanta"_s
            << u"share/orvanta/services"_s;
        QTest::newRow("a build folder's copy")
            << QStringList{u"build/services/pages"_s} << u"build"_s << u"build/services"_s;
        QTest::newRow("the installed one first")
            << QStringList{u"lib/orvanta/services"_s, u"share/orvanta/services"_s}
            << u"lib/orvanta"_s << u"share/orvanta/services"_s;
        QTest::newRow("neither") << QStringList{u"lib/orvanta"_s, u"share/orvanta"_s}
                                 << u"lib/orvanta"_s << QString();
    }
    void folderBesideTheProgram()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, program);
        QFETCH(QString, found);
        QTemporaryDir root;
        for (const QString &folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        QCOMPARE(TodaysServicesFolder(root.filePath(program)),
                 found.isEmpty() ? QString() : root.filePath(found));
    }

    // The shipped folder gives the six categories, each under its caption
    // and going into it.
    void oneSourcePerCategory()
    {
        const QList<EngineSource> sources = TodaysServiceSources(u"" SERVICES_DIR ""_s);
        QCOMPARE(sources.size(), CategoryCount);
        for (int c = 1; c <= CategoryCount; ++c) {
            const EngineSource &source = sources[c - 1];
            QCOMPARE(source.category, c);
            QCOMPARE(source.title, CategoryCaption(c));
            QCOMPARE(source.kind, EngineSource::Kind::WebShortcuts);
            QVERIFY(ReadEngineSource(source).engines.size() >= 8);
        }
        QVERIFY(TodaysServiceSources(QString()).isEmpty());
    }

    void takenByImportOption_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("category");
        const QString folders[] = {u"pages"_s,   u"images"_s, u"news"_s,
                                   u"peoples"_s, u"mp3"_s,    u"software"_s};
        for (int c = 1; c <= CategoryCount; ++c)
            for (const QString &file :
                 QDir(u"" SERVICES_DIR "/"_s + folders[c - 1]).entryList(QDir::Files))
                QTest::newRow(qPrintable(folders[c - 1] + u'/' + file))
                    << u"" SERVICES_DIR "/"_s + folders[c - 1] + u'/' + file << c;
    }
    // `orvanta --import <file> --category N` takes an installed file as any
    // other: the option keeps it, the front finds nothing against it, and
    // the import adds its service as the program's reader reads the file.
    void takenByImportOption()
    {
        QFETCH(QString, file);
        QFETCH(int, category);
        const CommandLine line = ParseCommandLine(
            {u"orvanta"_s, u"--import"_s, file, u"--category"_s, QString::number(category)});
        QCOMPARE(line.outcome, CommandLine::Outcome::Start);
        QCOMPARE(line.request.importFiles, QStringList{file});
        QCOMPARE(line.request.category, category);
        QCOMPARE(ImportFileProblem(file), QString());
        const ImportReport report = ImportServiceFiles({file}, category);
        QCOMPARE(report.messages, QStringList());
        QCOMPARE(report.added.size(), 1);
        const ServiceRead read = ReadServiceFile(file);
        QVERIFY2(read.service, qPrintable(read.error));
        QCOMPARE(OwnServices(category).size(), 1);
        QCOMPARE(OwnServices(category).first().name, read.service->name);
        QCOMPARE(OwnServices(category).first().searchAddress, read.service->searchAddress);
        QVERIFY(OwnServices(category).first().searchAddress.startsWith(u"https://"_s));
    }
};

QTEST_GUILESS_MAIN(TestTodaysServices)
#include "test_todays_services.moc"
