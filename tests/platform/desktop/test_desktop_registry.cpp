// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association registry over real desktop files, in a temporary tree that
// the XDG_* variables point at.

#include "desktopTree.h"

#include "launch/browser.h"
#include "launch/browserNotices.h"
#include "platform/desktop/desktopEntry.h"
#include "platform/desktop/desktopRegistry.h"
#include "platform/desktop/programStarter.h"
#include "platform/desktop/windowsCommandLine.h"
#include "tests/support/recordedStarts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <chrono>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Appended to a desktop id, this names the key whose unnamed value is that entry's command line,
// as openCommand reads it; the leading backslash separates it from the id.
const QString CommandSuffix = u"\\shell\\open\\command"_s;
// Every launch passes this address, and a recorded start must end with it as the last argument.
const QString Address = u"http://www.orvanta.example/"_s;

} // namespace

class TestDesktopRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void htmNamesTheDefaultBrowser_data();
    void htmNamesTheDefaultBrowser();
    void openCommand_data();
    void openCommand();
    void otherKeysAreAbsent_data();
    void otherKeysAreAbsent();
    void failedOpenKeepsTheOpenKey();
    void discoveredBrowserGetsTheEntrysArguments();
    void execLineWords_data();
    void execLineWords();
    void troubleIsSaidOnce_data();
    void troubleIsSaidOnce();

private:
    // The standard tree: a default browser named for web addresses, and
    // entries for each command shape.
    void writeStandardTree();

    // Made afresh by init for every test function and row, so no row sees another row's files.
    std::unique_ptr<DesktopTree> m_tree;
    QString m_root;
};

void TestDesktopRegistry::init()
{
    m_tree = std::make_unique<DesktopTree>();
    m_root = m_tree->root();
}

void TestDesktopRegistry::cleanup()
{
    // DiscoverBrowser leaves what it found in these globals; they are cleared so a later test does
    // not start with an earlier browser.
    BrowserPath.clear();
    BrowserArgs.clear();
    // Ends the tree, whose folder the XDG_* variables point at only while it lives.
    m_tree.reset();
}

void TestDesktopRegistry::writeStandardTree()
{
    // The blank in "My Browser" is why the program is quoted in the Exec line; openCommand expects
    // the quotes to survive into the command and its path.
    const QString browser = u'"' + m_tree->writeProgram(u"My Browser/run"_s) + u'"';
    const QString other = m_tree->writeProgram(u"bin/browser"_s);
    const QString apps = u"data/applications/"_s;
    // %u is dropped, and the quoted "--flag=a b" stays one argument with its blank.
    m_tree->writeFile(apps + u"test-browser.desktop"_s, Entry(browser + uR"( "--flag=a b" %u)"_s));
    m_tree->writeFile(apps + u"upper-u.desktop"_s, Entry(other + u" --new-window %U"_s));
    m_tree->writeFile(apps + u"percent.desktop"_s, Entry(other + uR"( "--label=100%%" %u)"_s));
    // Every word that is only a field code goes, and --url=%u keeps --url=.
    m_tree->writeFile(apps + u"codes.desktop"_s, Entry(other + u" %i %c %k %f %F --url=%u"_s));
    // Desktop-file escapes first (\\ is one backslash), then the quoting of
    // the Exec line: the argument is `say "hi" \`.
    m_tree->writeFile(apps + u"escapes.desktop"_s, Entry(other + uR"( "say \\"hi\\" \\\\")"_s));
    // Only test-browser.desktop is named for Http, so the other entries are reachable just by
    // their ids.
    m_tree->writeFile(u"config/mimeapps.list"_s, Defaults(Http, u"test-browser.desktop"_s));
}

void TestDesktopRegistry::htmNamesTheDefaultBrowser_data()
{
    // All rows, including those where GIO's answer would differ from this program's readers.
    AddDefaultBrowserRows(TreeRows::All);
}

// ".htm" names the default browser, and the discovered browser is started
// with that entry's program and arguments. Looked for on a thread of its
// own: one still looking after a generous bound has hung (on a named pipe, in
// a link loop), and ends the test.
void TestDesktopRegistry::htmNamesTheDefaultBrowser()
{
    QFETCH(TreeFiles, files);
    QFETCH(QByteArray, desktops);
    QFETCH(QString, id);
    QFETCH(QStringList, started);
    m_tree->write(files);
    // An empty column leaves XDG_CURRENT_DESKTOP as the process has it.
    if (!desktops.isEmpty())
        qputenv("XDG_CURRENT_DESKTOP", desktops);

    bool opened = false;
    QString named;
    QList<RecordedStart> starts;
    // Each start the launch makes is recorded into starts, to be compared with the row's "started"
    // column.
    const auto recorder = RecordProgramStarts([&](const QString &program, const QStringList &args) {
        starts << RecordedStart{program, args};
    });
    // The lambda writes opened, named and starts by reference; they are read only after wait has
    // returned true, and a timeout ends the process through qFatal.
    const std::unique_ptr<QThread> lookup(QThread::create([&] {
        DesktopRegistry registry;
        opened = registry.OpenKey(u".htm"_s);
        // The unnamed value of ".htm": the default browser's desktop id, or empty when OpenKey
        // failed.
        named = registry.ReadString(QString());
        DiscoverBrowser();
        LaunchInBrowser(Address);
    }));
    lookup->start();
    if (!lookup->wait(QDeadlineTimer(std::chrono::minutes(1))))
        qFatal("the default browser was still being looked for after a minute");

    // OpenKey succeeds exactly for rows that have a default browser.
    QCOMPARE(opened, !id.isEmpty());
    QCOMPARE(named, id);
    started = m_tree->expanded(started);
    // Empty means nothing may be started; otherwise exactly one start, e.g. started
    // {"@ROOT@/bin/browser", "--new-window"} must be recorded as that program with
    // {"--new-window", Address}.
    if (started.isEmpty())
        QCOMPARE(starts, QList<RecordedStart>());
    else
        QCOMPARE(starts, (QList<RecordedStart>{{started.first(), started.mid(1) << Address}}));
}

// path is as SplitBrowserCommand returns it, still in its quotes, and arguments are as
// SplitWindowsCommandLine splits the rest.
void TestDesktopRegistry::openCommand_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("arguments");

    // The tree is written by the test function; "@ROOT@" stands for its root.
    const QString browser = u"\"@ROOT@/My Browser/run\""_s;
    const QString other = u"\"@ROOT@/bin/browser\""_s;
    QTest::newRow("quoted executable and argument with blanks, %u dropped")
        << u"test-browser.desktop"_s << browser + uR"( "--flag=a b")"_s << browser
        << QStringList{u"--flag=a b"_s};
    QTest::newRow("%U dropped, plain argument unquoted")
        << u"upper-u.desktop"_s << other + u" --new-window"_s << other
        << QStringList{u"--new-window"_s};
    QTest::newRow("%% becomes %") << u"percent.desktop"_s << other + u" --label=100%"_s << other
                                  << QStringList{u"--label=100%"_s};
    // " %i %c %k %f %F --url=%u" loses five whole words and the %u inside the last, leaving "
    // --url=".
    QTest::newRow("every field code dropped, also inside an argument")
        << u"codes.desktop"_s << other + u" --url="_s << other << QStringList{u"--url="_s};
    QTest::newRow("quotes and backslashes survive both quoting rules")
        << u"escapes.desktop"_s << other + uR"( "say \"hi\" \\")"_s << other
        << QStringList{uR"(say "hi" \)"_s};
}

// The command as the key holds it, and what the browser receives once the
// discovery and the starter have taken it apart again.
void TestDesktopRegistry::openCommand()
{
    QFETCH(QString, id);
    QFETCH(QString, command);
    QFETCH(QString, path);
    QFETCH(QStringList, arguments);
    writeStandardTree();
    // m_root is known only once init has made the tree, so the placeholders are replaced here.
    command.replace(u"@ROOT@"_s, m_root);
    path.replace(u"@ROOT@"_s, m_root);
    DesktopRegistry registry;
    QVERIFY(registry.OpenKey(id + CommandSuffix));
    QCOMPARE(registry.ReadString(QString()), command);
    // Only the unnamed value exists; any named one reads empty.
    QCOMPARE(registry.ReadString(u"other"_s), QString());
    const BrowserCommand split = SplitBrowserCommand(command);
    QCOMPARE(split.path, path);
    // Taking the command apart again must give back exactly the words the Exec line meant.
    QCOMPARE(SplitWindowsCommandLine(split.args), arguments);
}

void TestDesktopRegistry::otherKeysAreAbsent_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("entry not installed") << u"missing.desktop"_s + CommandSuffix;
    // "../x.desktop" would reach data/x.desktop, written by the test function, if ids were taken
    // as paths.
    QTest::newRow("an id that climbs out of the folder") << u"../x.desktop"_s + CommandSuffix;
    // Read as folders at each "-", this id would be applications/sub/../../x.desktop, which is
    // data/x.desktop; the test function makes the sub folder so that path would really resolve.
    QTest::newRow("an id whose parts climb out of the folder")
        << u"sub-..-..-x.desktop"_s + CommandSuffix;
    QTest::newRow("command key under the root") << u"\\shell\\open\\command"_s;
    QTest::newRow("the entry's own key") << u"test-browser.desktop"_s;
    // Only ".htm" is answered, not other extensions of web pages.
    QTest::newRow("another extension") << u".html"_s;
    QTest::newRow("the root") << QString();
}

void TestDesktopRegistry::otherKeysAreAbsent()
{
    QFETCH(QString, name);
    writeStandardTree();
    m_tree->writeFile(u"data/x.desktop"_s, Entry(m_tree->expanded(u"@RUN@"_s)));
    QDir().mkpath(m_root + u"/data/applications/sub"_s);
    DesktopRegistry registry;
    QVERIFY(!registry.OpenKey(name));
    // With no key open, the unnamed value reads empty.
    QCOMPARE(registry.ReadString(QString()), QString());
}

void TestDesktopRegistry::failedOpenKeepsTheOpenKey()
{
    writeStandardTree();
    DesktopRegistry registry;
    QVERIFY(registry.OpenKey(u".htm"_s));
    // Relative to ".htm", which has no subkeys.
    QVERIFY(!registry.OpenKey(u"test-browser.desktop"_s + CommandSuffix));
    // The failed open left ".htm" open, so its value is still the default's id.
    QCOMPARE(registry.ReadString(QString()), u"test-browser.desktop"_s);
    // A leading backslash starts from the root, so the same path now opens.
    QVERIFY(registry.OpenKey(u"\\test-browser.desktop"_s + CommandSuffix));
    QCOMPARE(registry.ReadString(QString()), u'"' + m_root + uR"(/My Browser/run" "--flag=a b")"_s);
    registry.CloseKey();
    // After CloseKey no key is open, and reads give empty.
    QCOMPARE(registry.ReadString(QString()), QString());
}

void TestDesktopRegistry::discoveredBrowserGetsTheEntrysArguments()
{
    writeStandardTree();
    DiscoverBrowser();
    // The path keeps its quotes, while the arguments come as one Windows command line that splits
    // into the entry's single argument.
    QCOMPARE(BrowserPath, u'"' + m_root + u"/My Browser/run\""_s);
    QCOMPARE(SplitWindowsCommandLine(BrowserArgs), QStringList{u"--flag=a b"_s});
}

// What stands in the way of the browser the desktop names is said at the
// first search that opens in the desktop's browser, once; nothing is said
// where nothing stands in its way, nor where there is simply no browser.
void TestDesktopRegistry::troubleIsSaidOnce_data()
{
    QTest::addColumn<TreeFiles>("files");
    QTest::addColumn<QString>("said");
    const QString a = u"data/applications/a.desktop"_s;
    const QString b = u"data/applications/b.desktop"_s;
    const QString userList = u"config/mimeapps.list"_s;
    // The desktop-file escape \\" becomes \" and the Exec quoting then turns that into ", so the
    // program lives in the folder q"x that the second file creates.
    const TreeFiles quoted{{a, Entry(uR"("@ROOT@/q\\"x/browser" %u)"_s)},
                           {u"q\"x/browser"_s, u"@PROGRAM@"_s}};
    const QString quoteSaid =
        u"The desktop's browser a.desktop cannot be started: the path of its program, "
        u"@ROOT@/q\"x/browser, holds the sign \", which Orvanta cannot hand over exactly.\n"_s;
    QTest::newRow("a program path with a double quote, no other browser")
        << quoted + TreeFiles{{userList, Defaults(Http, u"a.desktop"_s)}}
        << quoteSaid + u"No browser was found, so nothing was opened."_s;
    // With b.desktop listed after a.desktop, the notice says the next browser is used instead of
    // saying none was found.
    QTest::newRow("a program path with a double quote, another browser after it")
        << quoted + TreeFiles{{b, Entry(u"@RUN@ %u"_s)},
                              {userList, Defaults(Http, u"a.desktop;b.desktop"_s)}}
        << quoteSaid + u"Searches open in the next browser the desktop offers."_s;
    // A comment of 1024 * 1024 characters puts the file over 1 MiB, so it is refused although its
    // first lines name a.desktop.
    QTest::newRow("a mimeapps.list over 1 MiB, the only one")
        << TreeFiles{{a, Entry(u"@RUN@ %u"_s)},
                     {userList, Defaults(Http, u"a.desktop"_s) + u'#' + QString(1024 * 1024, u'x')}}
        << u"The desktop's file of default programs @ROOT@/config/mimeapps.list is too large to "
           u"read. The file is larger than 1 MiB.\nNo browser was found, so nothing was opened."_s;
    QTest::newRow("nothing in the way")
        << TreeFiles{{a, Entry(u"@RUN@ %u"_s)}, {userList, Defaults(Http, u"a.desktop"_s)}}
        << QString();
    QTest::newRow("no browser at all, as ever") << TreeFiles{} << QString();
}

void TestDesktopRegistry::troubleIsSaidOnce()
{
    QFETCH(TreeFiles, files);
    QFETCH(QString, said);
    m_tree->write(files);
    QStringList notices;
    const auto told = RecordBrowserNotices([&](const QString &text) { notices << text; });
    const auto recorder = RecordProgramStarts([](const QString &, const QStringList &) {});
    DiscoverBrowser();
    LaunchInBrowser(Address);
    // The second launch must add no notice: notices holds one text or none.
    LaunchInBrowser(Address);
    // said is expanded so that @ROOT@ matches this row's tree.
    QCOMPARE(notices, said.isEmpty() ? QStringList() : QStringList{m_tree->expanded(said)});
}

void TestDesktopRegistry::execLineWords_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("blanks and tabs separate")
        << u"  a\tb   c "_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("single quotes are literal")
        << uR"('a "b" \c' d)"_s << QStringList{uR"(a "b" \c)"_s, u"d"_s};
    QTest::newRow("double quotes keep only their four escapes")
        << uR"("\$x \`y\` \"z\" \\ \n")"_s << QStringList{uR"($x `y` "z" \ \n)"_s};
    QTest::newRow("a backslash outside quotes escapes the next character")
        << uR"(a\ b \"c)"_s << QStringList{u"a b"_s, u"\"c"_s};
    QTest::newRow("quoted pieces join one word")
        << uR"(--x="a b"'c d')"_s << QStringList{u"--x=a bc d"_s};
    // The empty quoted word is kept as an empty string, not dropped.
    QTest::newRow("an empty quoted word stays")
        << uR"(a "" b)"_s << QStringList{u"a"_s, QString(), u"b"_s};
    // A parse that fails gives the same empty list as a line with no words.
    QTest::newRow("unclosed double quote") << uR"(a "b)"_s << QStringList();
    QTest::newRow("unclosed single quote") << u"a 'b"_s << QStringList();
    QTest::newRow("nothing") << u"   "_s << QStringList();
}

void TestDesktopRegistry::execLineWords()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, words);
    QCOMPARE(ParseExecLine(exec), words);
}

QTEST_GUILESS_MAIN(TestDesktopRegistry)
#include "test_desktop_registry.moc"
