// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A browser's open command, as the association registry gives it, split into
// the program and its options the way the original read it.
#include "launch/browser.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestBrowserCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitBrowserCommand_data();
    void splitBrowserCommand();
};

void TestBrowserCommand::splitBrowserCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("args");

    QTest::newRow("quoted path with blanks keeps its quotes, options follow")
        << uR"("C:\Program Files\Browser\browser.exe" -nohome -new)"_s
        << uR"("C:\Program Files\Browser\browser.exe")"_s << u"-nohome -new"_s;
    QTest::newRow("quoted path alone gives no options")
        << uR"("C:\Program Files\Browser\browser.exe")"_s
        << uR"("C:\Program Files\Browser\browser.exe")"_s << QString();
    QTest::newRow("unquoted path and options split at the blank")
        << uR"(C:\Browser\browser.exe -nohome -new)"_s << uR"(C:\Browser\browser.exe)"_s
        << u"-nohome -new"_s;
    QTest::newRow("unquoted path with a blank is cut at the first blank")
        << uR"(C:\Program Files\browser.exe -nohome)"_s << uR"(C:\Program)"_s
        << uR"(Files\browser.exe -nohome)"_s;
    QTest::newRow("unquoted executable with a quoted argument takes the quote branch")
        << uR"(C:\browser.exe "-nohome")"_s << uR"(":\browser.exe ")"_s << QString();
    QTest::newRow("placeholder kept literally")
        << uR"("C:\Browser\browser.exe" -url "%1")"_s << uR"("C:\Browser\browser.exe")"_s
        << uR"(-url "%1")"_s;
    QTest::newRow("text between closing quote and first blank dropped")
        << uR"("C:\b.exe"x -a)"_s << uR"("C:\b.exe")"_s << u"-a"_s;
    QTest::newRow("further blanks kept in the options")
        << uR"("C:\b.exe"  -a  -b )"_s << uR"("C:\b.exe")"_s << u" -a  -b "_s;
    QTest::newRow("no closing quote gives an empty quoted path")
        << uR"("C:\b.exe -a)"_s << uR"("")"_s << u"-a"_s;
    QTest::newRow("unquoted command beginning with a blank has an empty path")
        << u" b.exe -a"_s << QString() << u"b.exe -a"_s;
    QTest::newRow("unquoted path alone") << u"browser"_s << u"browser"_s << QString();
    QTest::newRow("empty command") << QString() << QString() << QString();
}

void TestBrowserCommand::splitBrowserCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, path);
    QFETCH(QString, args);
    const BrowserCommand split = SplitBrowserCommand(command);
    QCOMPARE(split.path, path);
    QCOMPARE(split.args, args);
}

QTEST_APPLESS_MAIN(TestBrowserCommand)
#include "test_browser_command.moc"
