// The association registry over real desktop files. GIO reads the XDG_*
// variables once per process, so main() lays out the tree and sets them
// before anything touches GLib; trees of other shapes run in a child process.

#include "launch/browser.h"
#include "platform/gioRegistry.h"
#include "platform/windowsCommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{

// Read by main() to tell a child run from a test run. When it is set, main() lays out a tree of
// that kind, prints HtmKeyReport() and exits without running any test. htmFallsBackToHtmlPages
// sets it to "html" or "none".
const char ChildKindVariable[] = "ORVANTA_GIO_TREE";
// Appended to an entry's id to name that entry's open command, as in
// "test-browser.desktop\shell\open\command". A leading backslash on the whole name starts it at
// the root rather than at the key already open.
const QString CommandSuffix = u"\\shell\\open\\command"_s;
// The temporary folder that stands for the desktop's data and configuration.
QString TreeRoot;

// Creates the parent folders first, then writes the text as UTF-8. Any failure stops the process
// with qFatal instead of leaving a half-built tree behind.
void WriteFile(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

// The file lands in data/applications under XDG_DATA_HOME, so its file name is also its id. An
// empty mimeTypes gives an empty MimeType line, and such an entry is reached only by its id.
void WriteDesktopEntry(const QString &id, const QString &exec, const QString &mimeTypes)
{
    WriteFile(TreeRoot + u"/data/applications/"_s + id,
              u"[Desktop Entry]\nType=Application\nName="_s + id + u"\nExec="_s + exec +
                  u"\nMimeType="_s + mimeTypes + u"\n"_s);
}

// GIO ignores an entry whose program does not exist.
QString WriteProgram(const QString &relativePath)
{
    const QString path = TreeRoot + u'/' + relativePath;
    WriteFile(path, u"#!/bin/sh\nexit 0\n"_s);
    // Owner read, write and execute only; without the execute bit the script would not count as a
    // program.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The same path WriteProgram(u"My Browser/run") returns in LayOutTree. The blank in its folder is
// why it is quoted in the Exec line and in every expected command.
QString BrowserProgram()
{
    return TreeRoot + u"/My Browser/run"_s;
}

// Has no blank and is written unquoted in the Exec lines. Yet openCommand_data expects it quoted,
// so the command read back quotes the program path either way.
QString OtherProgram()
{
    return TreeRoot + u"/bin/browser"_s;
}

// kind "http": the default browser named for web addresses, with entries for
// each command shape; "html": only a default for HTML pages; "none": nothing.
void LayOutTree(const QByteArray &kind)
{
    // A single empty "system" folder stands in for both XDG_DATA_DIRS and XDG_CONFIG_DIRS. This
    // leaves the user-level folders under data and config as the only places holding entries and
    // lists.
    QDir().mkpath(TreeRoot + u"/system"_s);
    QDir().mkpath(TreeRoot + u"/config"_s);
    qputenv("XDG_DATA_HOME", QFile::encodeName(TreeRoot + u"/data"_s));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(TreeRoot + u"/system"_s));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(TreeRoot + u"/config"_s));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(TreeRoot + u"/system"_s));
    // With no current desktop, no desktop-specific mimeapps list is looked for, only the plain
    // one.
    qunsetenv("XDG_CURRENT_DESKTOP");
    // Both programs are written for every kind, including "none", so kinds differ only in their
    // entries and mimeapps.list.
    const QString browser = u'"' + WriteProgram(u"My Browser/run"_s) + u'"';
    const QString other = WriteProgram(u"bin/browser"_s);
    if (kind == "http") {
        // Only this entry is named as a default. The four below carry no MimeType and are reached
        // by id alone, through openCommand's rows.
        WriteDesktopEntry(u"test-browser.desktop"_s, browser + uR"( "--flag=a b" %u)"_s,
                          u"x-scheme-handler/http;text/html;"_s);
        WriteDesktopEntry(u"upper-u.desktop"_s, other + u" --new-window %U"_s, QString());
        // In an Exec line "%%" stands for one literal percent sign, so the expected argument is
        // "--label=100%".
        WriteDesktopEntry(u"percent.desktop"_s, other + uR"( "--label=100%%" %u)"_s, QString());
        WriteDesktopEntry(u"codes.desktop"_s, other + u" %i %c %k %f %F --url=%u"_s, QString());
        // Desktop-file escapes first (\\ is one backslash), then the shell's
        // quoting: the argument is `say "hi" \`.
        WriteDesktopEntry(u"escapes.desktop"_s, other + uR"( "say \\"hi\\" \\\\")"_s, QString());
        // This is the user's list under XDG_CONFIG_HOME; it names the default for web addresses
        // only.
        WriteFile(TreeRoot + u"/config/mimeapps.list"_s,
                  u"[Default Applications]\nx-scheme-handler/http=test-browser.desktop\n"_s);
    } else if (kind == "html") {
        // There is no default for x-scheme-handler/http here, so a report of
        // "open:html-browser.desktop" shows the text/html default being used instead.
        WriteDesktopEntry(u"html-browser.desktop"_s, other + u" %u"_s, u"text/html;"_s);
        WriteFile(TreeRoot + u"/config/mimeapps.list"_s,
                  u"[Default Applications]\ntext/html=html-browser.desktop\n"_s);
    }
}

// What the child reports: whether ".htm" opens, and its default value.
QString HtmKeyReport()
{
    // The key's default value is read by passing an empty name. An absent key reads as an empty
    // string, so the "none" tree reports exactly "absent:".
    GioRegistry registry;
    const bool opened = registry.OpenKey(u".htm"_s);
    return (opened ? u"open:"_s : u"absent:"_s) + registry.ReadString(QString());
}

} // namespace

class TestGioRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void htmNamesTheDefaultBrowser();
    void htmFallsBackToHtmlPages_data();
    void htmFallsBackToHtmlPages();
    void openCommand_data();
    void openCommand();
    void otherKeysAreAbsent_data();
    void otherKeysAreAbsent();
    void failedOpenKeepsTheOpenKey();
    void discoveredBrowserGetsTheEntrysArguments();
};

// DiscoverBrowser writes the globals BrowserPath and BrowserArgs. Clearing them after each test
// keeps one test's discovery out of the next.
void TestGioRegistry::cleanup()
{
    BrowserPath.clear();
    BrowserArgs.clear();
}

void TestGioRegistry::htmNamesTheDefaultBrowser()
{
    // Runs in the main process, against the "http" tree main() laid out.
    QCOMPARE(HtmKeyReport(), u"open:test-browser.desktop"_s);
}

void TestGioRegistry::htmFallsBackToHtmlPages_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("report");
    QTest::newRow("default for HTML pages when none for web addresses")
        << QByteArray("html") << u"open:html-browser.desktop"_s;
    QTest::newRow("no default at all leaves .htm absent") << QByteArray("none") << u"absent:"_s;
}

// Starts this same test program again with ChildKindVariable set, and compares what the child
// prints. The child is given 60000 ms to finish. trimmed() drops the newline the child's printf
// adds.
void TestGioRegistry::htmFallsBackToHtmlPages()
{
    QFETCH(QByteArray, kind);
    QFETCH(QString, report);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildKindVariable), QString::fromLatin1(kind));
    child.setProcessEnvironment(environment);
    // Empty arguments, so the child gets no test-function filter; it returns from main() before
    // qExec anyway.
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), report);
}

void TestGioRegistry::openCommand_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("arguments");

    // The expected values come from the same helpers as the tree, so they hold this run's
    // temporary path.
    const QString browser = u'"' + BrowserProgram() + u'"';
    const QString other = u'"' + OtherProgram() + u'"';
    QTest::newRow("quoted executable and argument with blanks, %u dropped")
        << u"test-browser.desktop"_s << browser + uR"( "--flag=a b")"_s << browser
        << QStringList{u"--flag=a b"_s};
    QTest::newRow("%U dropped, plain argument unquoted")
        << u"upper-u.desktop"_s << other + u" --new-window"_s << other
        << QStringList{u"--new-window"_s};
    QTest::newRow("%% becomes %") << u"percent.desktop"_s << other + u" --label=100%"_s << other
                                  << QStringList{u"--label=100%"_s};
    // "--url=%u" becomes "--url=", so a field code is removed even when it is part of a larger
    // word.
    QTest::newRow("every field code dropped, also inside an argument")
        << u"codes.desktop"_s << other + u" --url="_s << other << QStringList{u"--url="_s};
    // The command as read back escapes the inner quotes and the backslash for
    // SplitWindowsCommandLine. Splitting it gives back the single argument written in the entry.
    QTest::newRow("quotes and backslashes survive both quoting rules")
        << u"escapes.desktop"_s << other + uR"( "say \"hi\" \\")"_s << other
        << QStringList{uR"(say "hi" \)"_s};
}

// The command as the key holds it, and what the browser receives once the
// discovery and the starter have taken it apart again.
void TestGioRegistry::openCommand()
{
    QFETCH(QString, id);
    QFETCH(QString, command);
    QFETCH(QString, path);
    QFETCH(QStringList, arguments);
    GioRegistry registry;
    QVERIFY(registry.OpenKey(id + CommandSuffix));
    QCOMPARE(registry.ReadString(QString()), command);
    // The command key holds only a default value; any other value name reads as empty.
    QCOMPARE(registry.ReadString(u"other"_s), QString());
    const BrowserCommand split = SplitBrowserCommand(command);
    QCOMPARE(split.path, path);
    QCOMPARE(SplitWindowsCommandLine(split.args), arguments);
}

// These names are the entry's id without the command suffix, the suffix alone, an extension with
// no default, and the root. Each must fail to open.
void TestGioRegistry::otherKeysAreAbsent_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("entry not installed") << u"missing.desktop"_s + CommandSuffix;
    QTest::newRow("command key under the root") << u"\\shell\\open\\command"_s;
    QTest::newRow("the entry's own key") << u"test-browser.desktop"_s;
    QTest::newRow("another extension") << u".html"_s;
    QTest::newRow("the root") << QString();
}

void TestGioRegistry::otherKeysAreAbsent()
{
    QFETCH(QString, name);
    GioRegistry registry;
    QVERIFY(!registry.OpenKey(name));
    // On a fresh registry a failed open leaves no key open, so reading the default value gives an
    // empty string.
    QCOMPARE(registry.ReadString(QString()), QString());
}

// Checks three things: a failed open leaves the earlier key current, a leading backslash starts a
// name from the root, and CloseKey leaves nothing to read.
void TestGioRegistry::failedOpenKeepsTheOpenKey()
{
    GioRegistry registry;
    QVERIFY(registry.OpenKey(u".htm"_s));
    // Relative to ".htm", which has no subkeys.
    QVERIFY(!registry.OpenKey(u"test-browser.desktop"_s + CommandSuffix));
    QCOMPARE(registry.ReadString(QString()), u"test-browser.desktop"_s);
    QVERIFY(registry.OpenKey(u"\\test-browser.desktop"_s + CommandSuffix));
    // The %u of the Exec line is gone; the quoted program and the quoted flag stay.
    QCOMPARE(registry.ReadString(QString()), u'"' + BrowserProgram() + uR"(" "--flag=a b")"_s);
    registry.CloseKey();
    QCOMPARE(registry.ReadString(QString()), QString());
}

// BrowserPath keeps the quotes around the program path. BrowserArgs holds the arguments as one
// command-line string, which is split here to compare.
void TestGioRegistry::discoveredBrowserGetsTheEntrysArguments()
{
    DiscoverBrowser();
    QCOMPARE(BrowserPath, u'"' + BrowserProgram() + u'"');
    QCOMPARE(SplitWindowsCommandLine(BrowserArgs), QStringList{u"--flag=a b"_s});
}

int main(int argc, char **argv)
{
    // The tree is made before anything else, in both the parent and the child. Each process
    // removes its own tree when main returns.
    QTemporaryDir tree;
    if (!tree.isValid())
        return 1;
    const QByteArray childKind = qgetenv(ChildKindVariable);
    TreeRoot = tree.path();
    // The test process always uses the "http" tree; only a child gets another shape.
    LayOutTree(childKind.isEmpty() ? QByteArray("http") : childKind);
    if (!childKind.isEmpty()) {
        // The child's exit code 0 and this one line are all that htmFallsBackToHtmlPages checks.
        std::printf("%s\n", HtmKeyReport().toUtf8().constData());
        return 0;
    }
    // The application object is built only after the XDG variables are set.
    QCoreApplication app(argc, argv);
    TestGioRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gio_registry.moc"
