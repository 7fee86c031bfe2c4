// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/programStarter.h"
#include "tests/support/recordedStarts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Full path of the helper program given at build time; the real-start rows launch it and expect it
// to write the arguments it got into the file that ORVANTA_RECORD names.
const QString RecordingBrowser = QStringLiteral(RECORDING_BROWSER);

} // namespace

class TestProgramStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void programFileAsRecorded_data();
    void programFileAsRecorded();
    void realProgramReceivesArguments_data();
    void realProgramReceivesArguments();

private:
    // Holds one record file per data row, named by the row's tag, so no row reads another row's
    // record.
    QTemporaryDir m_records;
};

void TestProgramStart::initTestCase()
{
    QVERIFY(m_records.isValid());
    // The recording browser is found by its bare name through PATH.
    const QString folder = QFileInfo(RecordingBrowser).absolutePath();
    // Put in front of PATH so this folder is searched before any other; the change stays for the
    // whole test process, which the bare-name row depends on.
    qputenv("PATH", QFile::encodeName(folder) + ':' + qgetenv("PATH"));
}

void TestProgramStart::programFileAsRecorded_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("started");

    // Each row starts the file with the parameters " x", so a start records the unquoted program
    // followed by the single argument x.
    QTest::newRow("enclosing quotes removed")
        << u"\"/opt/My Browser/run\""_s << QStringList{u"/opt/My Browser/run"_s, u"x"_s};
    // Only the outer pair goes: ""run"" becomes "run" with its inner quotes kept.
    QTest::newRow("only one pair of quotes removed")
        << u"\"\"run\"\""_s << QStringList{u"\"run\""_s, u"x"_s};
    QTest::newRow("unpaired quote kept") << u"\"run"_s << QStringList{u"\"run"_s, u"x"_s};
    // An empty program, given empty or as a bare pair of quotes, starts nothing, so the recorded
    // list stays empty.
    QTest::newRow("empty file starts nothing") << QString() << QStringList();
    QTest::newRow("empty quotes start nothing") << u"\"\""_s << QStringList();
}

void TestProgramStart::programFileAsRecorded()
{
    QFETCH(QString, file);
    QFETCH(QStringList, started);
    QStringList recorded;
    // Kept in a named constant so it lives to the end of the method, while StartProgram is called.
    const auto recorder =
        RecordProgramStarts([&recorded](const QString &program, const QStringList &arguments) {
            // Overwritten rather than appended, so only the last start counts, and with no start
            // it stays empty.
            recorded = QStringList{program} + arguments;
        });
    // The leading blank must not give an empty first argument: the rows expect just "x".
    StartProgram(file, u" x"_s);
    QCOMPARE(recorded, started);
}

void TestProgramStart::realProgramReceivesArguments_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QStringList>("arguments");

    // The quoted argument with a blank must arrive as one argument, and the address must arrive
    // untouched.
    QTest::newRow("quoted full path, argument with blanks and one address")
        << u"\""_s + RecordingBrowser + u"\""_s
        << uR"("--flag=a b" http://x.example/?q=tide+tables)"_s
        << QStringList{u"--flag=a b"_s, u"http://x.example/?q=tide+tables"_s};
    // Found only through the PATH entry that initTestCase added; \" gives a literal quote, and ""
    // must arrive as an empty argument, not be dropped.
    QTest::newRow("bare name found on PATH, escaped quote and empty argument")
        << QFileInfo(RecordingBrowser).fileName() << uR"( a\"b "" c)"_s
        << QStringList{uR"(a"b)"_s, QString(), u"c"_s};
}

void TestProgramStart::realProgramReceivesArguments()
{
    QFETCH(QString, file);
    QFETCH(QString, parameters);
    QFETCH(QStringList, arguments);
    // The data tag makes the record path different for each row.
    const QString record = m_records.filePath(QString::fromLatin1(QTest::currentDataTag()));
    // Set in this process's environment, which the started program inherits.
    qputenv("ORVANTA_RECORD", QFile::encodeName(record));
    StartProgram(file, parameters);
    // The start is detached: wait for the program to write its record.
    QTRY_COMPARE_WITH_TIMEOUT(Records(record).size(), 1, 20000);
    // The record holds the arguments only, without the program's own name.
    QCOMPARE(Records(record).first(), arguments);
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "test_program_start.moc"
