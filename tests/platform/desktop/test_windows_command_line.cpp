// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows command-line rules: splitting a parameter text into arguments,
// and quoting an argument so that it splits back whole.
#include "platform/desktop/windowsCommandLine.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestWindowsCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitWindowsCommandLine_data();
    void splitWindowsCommandLine();
    void quoteWindowsArgument_data();
    void quoteWindowsArgument();
};

// Each row gives a parameter text and the arguments it must split into.
void TestWindowsCommandLine::splitWindowsCommandLine_data()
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
    // Three backslashes: two give one backslash, the third escapes the quote, so no group opens:
    // a\"b.
    QTest::newRow("3 backslashes before a quote give 1 and a literal quote")
        << uR"(a\\\"b)"_s << QStringList{uR"(a\"b)"_s};
    // Four backslashes give two, then the quote opens a group holding "b c", so the blank does not
    // split: a\\b c.
    QTest::newRow("4 backslashes before a quote give 2 and the quote groups")
        << uR"(a\\\\"b c")"_s << QStringList{uR"(a\\b c)"_s};
    QTest::newRow("4 backslashes then the closing quote")
        << uR"("a\\\\" c)"_s << QStringList{uR"(a\\)"_s, u"c"_s};
    // Backslashes not followed by a quote stay as they are, also doubled ones and one at the very
    // end.
    QTest::newRow("backslashes elsewhere are literal")
        << uR"(C:\dir\\x c\)"_s << QStringList{uR"(C:\dir\\x)"_s, uR"(c\)"_s};
    // Inside quotes, "" gives one literal quote, so "a""b" becomes a"b and the blank after the
    // closing quote still separates.
    QTest::newRow("doubled quote inside quotes is a quote")
        << uR"("a""b" c)"_s << QStringList{uR"(a"b)"_s, u"c"_s};
    // The empty pair gives an empty argument rather than nothing.
    QTest::newRow("empty quoted argument is kept")
        << uR"(a "" b)"_s << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("leading and trailing blanks give no argument")
        << u"  a b  "_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("tabs separate like blanks, not inside quotes")
        << u"a\tb\t\"c\td\""_s << QStringList{u"a"_s, u"b"_s, u"c\td"_s};
    // Neither empty nor blank text gives an argument.
    QTest::newRow("empty text gives no arguments") << QString() << QStringList();
    QTest::newRow("blank text gives no arguments") << u" "_s << QStringList();
}

void TestWindowsCommandLine::splitWindowsCommandLine()
{
    QFETCH(QString, parameters);
    QFETCH(QStringList, arguments);
    QCOMPARE(SplitWindowsCommandLine(parameters), arguments);
}

void TestWindowsCommandLine::quoteWindowsArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("quoted");

    // Without a blank, tab or quote, an argument is passed as it is.
    QTest::newRow("plain argument stays unquoted") << u"--flag=a"_s << u"--flag=a"_s;
    QTest::newRow("address stays unquoted")
        << u"http://x.example/?q=a+b&c=%22"_s << u"http://x.example/?q=a+b&c=%22"_s;
    QTest::newRow("blank needs quotes") << u"--flag=a b"_s << u"\"--flag=a b\""_s;
    QTest::newRow("tab needs quotes") << u"a\tb"_s << u"\"a\tb\""_s;
    // An empty argument must be written as "" or splitting loses it, as the empty-pair row of the
    // split shows.
    QTest::newRow("empty argument is an empty pair") << QString() << u"\"\""_s;
    QTest::newRow("quote is escaped") << uR"(say "hi")"_s << uR"("say \"hi\"")"_s;
    QTest::newRow("backslash without quote or blank stays") << uR"(C:\dir\)"_s << uR"(C:\dir\)"_s;
    // The blank calls for quotes; the trailing backslash is doubled so the closing quote stays a
    // closing quote: "C:\My Dir\\".
    QTest::newRow("trailing backslashes doubled before closing quote")
        << uR"(C:\My Dir\)"_s << uR"("C:\My Dir\\")"_s;
    // One backslash before a quote becomes 2×1+1 = 3 backslashes, then the quote: "a\\\"b c".
    QTest::newRow("backslashes before a quote doubled plus one")
        << uR"(a\"b c)"_s << uR"("a\\\"b c")"_s;
}

// The quoted text is the expected one, and the splitter gives the argument
// back whole, also next to another argument.
void TestWindowsCommandLine::quoteWindowsArgument()
{
    QFETCH(QString, argument);
    QFETCH(QString, quoted);
    QCOMPARE(QuoteWindowsArgument(argument), quoted);
    // Two copies joined by a blank must split back into two whole copies, so a closing quote
    // cannot swallow the next argument.
    QCOMPARE(SplitWindowsCommandLine(quoted + u' ' + quoted), (QStringList{argument, argument}));
}

// No application object: only text functions are tested.
QTEST_APPLESS_MAIN(TestWindowsCommandLine)
#include "test_windows_command_line.moc"
