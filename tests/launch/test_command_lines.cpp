#include "launch/browser.h"
#include "platform/desktop/windowsCommandLine.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitBrowserCommand_data();
    void splitBrowserCommand();
    void splitWindowsCommandLine_data();
    void splitWindowsCommandLine();
    void quoteWindowsArgument_data();
    void quoteWindowsArgument();
};

void TestCommandLines::splitBrowserCommand_data()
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

void TestCommandLines::splitBrowserCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, path);
    QFETCH(QString, args);
    const BrowserCommand split = SplitBrowserCommand(command);
    QCOMPARE(split.path, path);
    QCOMPARE(split.args, args);
}

void TestCommandLines::splitWindowsCommandLine_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("blanks separate") << u"a b  c"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("quotes group blanks")
        << u"\"a b\" c\"d e\"f"_s << QStringList{u"a b"_s, u"cd ef"_s};
    QTest::newRow("1 backslash before a quote escapes it")
        << uR"(a\"b)"_s << QStringList{uR"(a"b)"_s};
    QTest::newRow("2 backslashes before a quote give 1 and the quote groups")
        << uR"("a\\" b)"_s << QStringList{uR"(a\)"_s, u"b"_s};
    QTest::newRow("3 backslashes before a quote give 1 and a literal quote")
        << uR"(a\\\"b)"_s << QStringList{uR"(a\"b)"_s};
    QTest::newRow("4 backslashes before a quote give 2 and the quote groups")
        << uR"(a\\\\"b c")"_s << QStringList{uR"(a\\b c)"_s};
    QTest::newRow("4 backslashes then the closing quote")
        << uR"("a\\\\" c)"_s << QStringList{uR"(a\\)"_s, u"c"_s};
    QTest::newRow("backslashes elsewhere are literal")
        << uR"(C:\dir\\x c\)"_s << QStringList{uR"(C:\dir\\x)"_s, uR"(c\)"_s};
    QTest::newRow("doubled quote inside quotes is a quote")
        << uR"("a""b" c)"_s << QStringList{uR"(a"b)"_s, u"c"_s};
    QTest::newRow("empty quoted argument is kept")
        << uR"(a "" b)"_s << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("leading and trailing blanks give no argument")
        << u"  a b  "_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("tabs separate like blanks, not inside quotes")
        << u"a\tb\t\"c\td\""_s << QStringList{u"a"_s, u"b"_s, u"c\td"_s};
    QTest::newRow("empty text gives no arguments") << QString() << QStringList();
    QTest::newRow("blank text gives no arguments") << u" "_s << QStringList();
}

void TestCommandLines::splitWindowsCommandLine()
{
    QFETCH(QString, parameters);
    QFETCH(QStringList, arguments);
    QCOMPARE(SplitWindowsCommandLine(parameters), arguments);
}

void TestCommandLines::quoteWindowsArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("quoted");

    QTest::newRow("plain argument stays unquoted") << u"--flag=a"_s << u"--flag=a"_s;
    QTest::newRow("address stays unquoted")
        << u"http://x.example/?q=a+b&c=%22"_s << u"http://x.example/?q=a+b&c=%22"_s;
    QTest::newRow("blank needs quotes") << u"--flag=a b"_s << u"\"--flag=a b\""_s;
    QTest::newRow("tab needs quotes") << u"a\tb"_s << u"\"a\tb\""_s;
    QTest::newRow("empty argument is an empty pair") << QString() << u"\"\""_s;
    QTest::newRow("quote is escaped") << uR"(say "hi")"_s << uR"("say \"hi\"")"_s;
    QTest::newRow("backslash without quote or blank stays") << uR"(C:\dir\)"_s << uR"(C:\dir\)"_s;
    QTest::newRow("trailing backslashes doubled before closing quote")
        << uR"(C:\My Dir\)"_s << uR"("C:\My Dir\\")"_s;
    QTest::newRow("backslashes before a quote doubled plus one")
        << uR"(a\"b c)"_s << uR"("a\\\"b c")"_s;
}

// The quoted text is the expected one, and the splitter gives the argument
// back whole, also next to another argument.
void TestCommandLines::quoteWindowsArgument()
{
    QFETCH(QString, argument);
    QFETCH(QString, quoted);
    QCOMPARE(QuoteWindowsArgument(argument), quoted);
    QCOMPARE(SplitWindowsCommandLine(quoted + u' ' + quoted), (QStringList{argument, argument}));
}

QTEST_APPLESS_MAIN(TestCommandLines)
#include "test_command_lines.moc"
