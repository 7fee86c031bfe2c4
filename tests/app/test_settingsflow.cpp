// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keywords and the banner survive a restart, and a failed save loses nothing.
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"

#include "tests/support/fileSizeLimit.h"

#include "app/application.h"
#include "catalogue/catalogue.h"
#include "keywords/keywordHistory.h"
#include "keywords/newKeyword.h"
#include "settings/fileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

QByteArray ReadSettingsFile()
{
    QFile file(TestSettingsLocation().path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList EmptyCategory(int c)
{
    QStringList lines{QStringLiteral("[Type%1]").arg(c)};
    for (int n = 1; n <= 9; ++n)
        lines.append(QStringLiteral("Search%1=").arg(n));
    lines.append(QStringLiteral("Default=0"));
    return lines;
}

// The file a first run leaves after the worked example.
QStringList WorkedExampleLines()
{
    QStringList lines{QStringLiteral("[Option]"), QStringLiteral("Banner=0"),
                      QStringLiteral("[Type1]"), QStringLiteral("Search1=weather radar"),
                      QStringLiteral("Search2=tide tables")};
    for (int n = 3; n <= 9; ++n)
        lines.append(QStringLiteral("Search%1=").arg(n));
    lines.append(QStringLiteral("Default=2"));
    lines += EmptyCategory(2) + EmptyCategory(3) + EmptyCategory(4);
    lines += {QStringLiteral("[Type5]"), QStringLiteral("Search1=jazz")};
    for (int n = 2; n <= 9; ++n)
        lines.append(QStringLiteral("Search%1=").arg(n));
    lines.append(QStringLiteral("Default=1"));
    lines += EmptyCategory(6);
    return lines;
}

QStringList NonBlankLines(const QByteArray &bytes)
{
    QStringList lines;
    for (const QByteArray &line : bytes.split('\n'))
        if (!line.trimmed().isEmpty())
            lines.append(QString::fromUtf8(line));
    return lines;
}

} // namespace

class TestSettingsFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExampleSurvivesARestart()
    {
        QByteArray saved;
        {
            WindowFixture fixture;
            const Ui::TOVForm &f = fixture.ui();
            fixture.answerNextKeywordDialog(QStringLiteral("tide tables"));
            f.NewKeyword1->trigger();
            fixture.answerNextKeywordDialog(QStringLiteral("weather radar"));
            f.NewKeyword1->trigger();
            f.s2->trigger();
            f.MP3Button->click();
            fixture.answerNextKeywordDialog(QStringLiteral("jazz"));
            f.NewKeyword1->trigger();
            f.ShowBanner->trigger();
            fixture.window().close();
            QVERIFY(fixture.errors.isEmpty());
            saved = ReadSettingsFile();
        }
        const QStringList lines = NonBlankLines(saved);
        QCOMPARE(lines.size(), 68);
        const QStringList expected = WorkedExampleLines();
        for (int i = 0; i < 68; ++i)
            QCOMPARE(lines[i], expected[i]);

        // Started again with that file.
        WindowFixture again(QStringLiteral("/usr/bin/browser"), saved);
        const Ui::TOVForm &f = again.ui();
        QVERIFY(!f.ShowBanner->isChecked());
        QVERIFY(!f.SysPanel->isVisible());
        QCOMPARE(f.s1->text(), QStringLiteral("&1. weather radar"));
        QCOMPARE(f.s2->text(), QStringLiteral("&2. tide tables"));
        QVERIFY(f.s2->isChecked());
        QVERIFY(!f.s1->isChecked());
        f.WWWDrawGrid->selectRows(1, 1);
        DoubleClickRow(f.WWWDrawGrid, 1);
        QCOMPARE(again.starts.size(), 1);
        QCOMPARE(
            again.starts[0].arguments,
            QStringList{QString::fromLatin1(SearchTable[1][1])
                            .replace(QLatin1String("SEARCH_WORD"), QLatin1String("tide+tables"))});
    }

    void failedSaveKeepsTheWindowAndTheOldFile()
    {
        const QByteArray old = "[Type1]\nSearch1=old keyword\nDefault=1\n";
        WindowFixture fixture(QString(), old);
        QSignalSpy closed(&fixture.window(), &TOVForm::closed);
        fixture.answerNextKeywordDialog(QStringLiteral("new keyword"));
        fixture.ui().NewKeyword1->trigger();
        {
            FileSizeLimit full(0); // every write fails, as on a full disk
            fixture.window().close();
        }
        QCOMPARE(fixture.errors,
                 QStringList{u"Unable to write to %1"_s.arg(TestSettingsLocation().path)});
        QCOMPARE(ReadSettingsFile(), old);
        QVERIFY(fixture.window().isVisible());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(KeywordTable[1][1], QStringLiteral("new keyword"));

        // Once the disk has room again, closing again saves everything.
        fixture.window().close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!fixture.window().isVisible());
        const QStringList saved = NonBlankLines(ReadSettingsFile());
        QVERIFY(saved.indexOf(QLatin1String("Search1=new keyword")) <
                saved.indexOf(QLatin1String("Search2=old keyword")));
        QVERIFY(saved.indexOf(QLatin1String("[Type1]")) <
                saved.indexOf(QLatin1String("Search1=new keyword")));
        QVERIFY(saved.contains(QLatin1String("Banner=1")));
        QCOMPARE(fixture.errors.size(), 1);
    }

    void failedSyncKeepsTheOldFile()
    {
        const QByteArray old = "[Type1]\nSearch1=old keyword\nDefault=1\n";
        WindowFixture fixture(QString(), old);
        fixture.answerNextKeywordDialog(QStringLiteral("new keyword"));
        fixture.ui().NewKeyword1->trigger();
        {
            const auto failingSync = OverrideFileSync([](int) {
                errno = EIO;
                return -1;
            });
            fixture.window().close();
        }
        QCOMPARE(fixture.errors,
                 QStringList{u"Unable to write to %1"_s.arg(TestSettingsLocation().path)});
        QCOMPARE(ReadSettingsFile(), old);
        QVERIFY(fixture.window().isVisible());
        const QFileInfo settings(TestSettingsLocation().path);
        QCOMPARE(settings.dir().entryList({settings.fileName() + QStringLiteral(".*")},
                                          QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void keywordTheSearchUsesIsTheOneSaved_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QByteArray>("savedLine");
        QTest::newRow("a Windows-1252 keyword searches as UTF-8 and keeps its bytes")
            << QByteArray("[Type1]\nSearch1=caf\xE9\nDefault=1\n") << QString()
            << QStringLiteral("caf%C3%A9") << QByteArray("Search1=caf\xE9");
        QTest::newRow("a pasted line break becomes a blank in the search and the file")
            << QByteArray() << QStringLiteral("line1\nline2") << QStringLiteral("line1+line2")
            << QByteArray("Search1=line1 line2");
    }
    void keywordTheSearchUsesIsTheOneSaved()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, typed);
        QFETCH(QString, searched);
        QFETCH(QByteArray, savedLine);
        WindowFixture fixture(QStringLiteral("/usr/bin/browser"), file);
        const Ui::TOVForm &f = fixture.ui();
        f.WWWDrawGrid->selectRows(1, 1);
        if (typed.isEmpty()) {
            DoubleClickRow(f.WWWDrawGrid, 1);
        } else {
            // As pasted: the text arrives in one piece, line break included.
            QTimer::singleShot(0, NewKeywordForm, [typed] {
                NewKeywordForm->NewKeyword()->insert(typed);
                QTest::keyClick(NewKeywordForm->NewKeyword(), Qt::Key_Return);
            });
            f.NewKeyword2->trigger();
        }
        QCOMPARE(fixture.starts.size(), 1);
        QCOMPARE(fixture.starts[0].arguments,
                 QStringList{QString::fromLatin1(SearchTable[1][1])
                                 .replace(QLatin1String("SEARCH_WORD"), searched)});
        fixture.window().close();
        QVERIFY(fixture.errors.isEmpty());
        QVERIFY2(ReadSettingsFile().split('\n').contains(savedLine),
                 ReadSettingsFile().constData());
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv);
    PrepareTestApplication();
    TestSettingsFlow test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_settingsflow.moc"
