// The association registry over real desktop files, in a temporary tree that
// the XDG_* variables point at: the user's settings ("config"), the system's
// ("sysconfig"), the user's data ("data") and the system's ("system").

#include "launch/browser.h"
#include "platform/desktop/desktopEntry.h"
#include "platform/desktop/desktopRegistry.h"
#include "platform/desktop/windowsCommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

const QString CommandSuffix = u"\\shell\\open\\command"_s;

// A file of the tree: its path below the tree's root, and its text, in which
// "@RUN@" stands for a program that exists and "@ROOT@" for the root.
using TreeFiles = QList<QPair<QString, QString>>;

QString Entry(const QString &exec, const QString &extraLines = QString())
{
    return u"[Desktop Entry]\nType=Application\nName=Browser\nExec="_s + exec + u'\n' + extraLines;
}

QString Defaults(const QString &type, const QString &ids)
{
    return u"[Default Applications]\n"_s + type + u'=' + ids + u'\n';
}

const QString Http = u"x-scheme-handler/http"_s;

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

private:
    void writeFile(const QString &relativePath, const QString &text);
    QString writeProgram(const QString &relativePath);
    void writeTree(const TreeFiles &files);
    // The standard tree: a default browser named for web addresses, and
    // entries for each command shape.
    void writeStandardTree();

    std::unique_ptr<QTemporaryDir> m_tree;
    QString m_root;
};

void TestDesktopRegistry::init()
{
    m_tree = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tree->isValid());
    m_root = m_tree->path();
    for (const char *folder : {"config", "sysconfig", "data/applications", "system/applications"})
        QDir().mkpath(m_root + u'/' + QLatin1String(folder));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root + u"/config"_s));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_root + u"/sysconfig"_s));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root + u"/data"_s));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root + u"/system"_s));
    qunsetenv("XDG_CURRENT_DESKTOP");
}

void TestDesktopRegistry::cleanup()
{
    BrowserPath.clear();
    BrowserArgs.clear();
    m_tree.reset();
}

void TestDesktopRegistry::writeFile(const QString &relativePath, const QString &text)
{
    const QString path = m_root + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

QString TestDesktopRegistry::writeProgram(const QString &relativePath)
{
    writeFile(relativePath, u"#!/bin/sh\nexit 0\n"_s);
    const QString path = m_root + u'/' + relativePath;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void TestDesktopRegistry::writeTree(const TreeFiles &files)
{
    const QString run = writeProgram(u"bin/run"_s);
    for (const auto &[path, text] : files)
        writeFile(path, QString(text).replace(u"@RUN@"_s, run).replace(u"@ROOT@"_s, m_root));
}

void TestDesktopRegistry::writeStandardTree()
{
    const QString browser = u'"' + writeProgram(u"My Browser/run"_s) + u'"';
    const QString other = writeProgram(u"bin/browser"_s);
    const QString apps = u"data/applications/"_s;
    writeFile(apps + u"test-browser.desktop"_s, Entry(browser + uR"( "--flag=a b" %u)"_s));
    writeFile(apps + u"upper-u.desktop"_s, Entry(other + u" --new-window %U"_s));
    writeFile(apps + u"percent.desktop"_s, Entry(other + uR"( "--label=100%%" %u)"_s));
    writeFile(apps + u"codes.desktop"_s, Entry(other + u" %i %c %k %f %F --url=%u"_s));
    // Desktop-file escapes first (\\ is one backslash), then the quoting of
    // the Exec line: the argument is `say "hi" \`.
    writeFile(apps + u"escapes.desktop"_s, Entry(other + uR"( "say \\"hi\\" \\\\")"_s));
    writeFile(u"config/mimeapps.list"_s, Defaults(Http, u"test-browser.desktop"_s));
}

void TestDesktopRegistry::htmNamesTheDefaultBrowser_data()
{
    QTest::addColumn<TreeFiles>("files");
    QTest::addColumn<QByteArray>("desktops");
    QTest::addColumn<QString>("id"); // empty: ".htm" is absent

    const QString a = u"data/applications/a.desktop"_s;
    const QString b = u"data/applications/b.desktop"_s;
    const QString runs = Entry(u"@RUN@ %u"_s);
    const QString userList = u"config/mimeapps.list"_s;

    QTest::newRow("the user's default for web addresses")
        << TreeFiles{{a, runs}, {userList, Defaults(Http, u"a.desktop"_s)}} << QByteArray()
        << u"a.desktop"_s;
    QTest::newRow("the default for HTML pages when none for web addresses")
        << TreeFiles{{a, runs}, {userList, Defaults(u"text/html"_s, u"a.desktop"_s)}}
        << QByteArray() << u"a.desktop"_s;
    QTest::newRow("no default, no association")
        << TreeFiles{{a, runs}} << QByteArray() << QString();
    QTest::newRow("the user's choice over the system's")
        << TreeFiles{{a, runs},
                     {b, runs},
                     {userList, Defaults(Http, u"a.desktop"_s)},
                     {u"sysconfig/mimeapps.list"_s, Defaults(Http, u"b.desktop"_s)}}
        << QByteArray() << u"a.desktop"_s;
    QTest::newRow("the system's choice when the user has none")
        << TreeFiles{{a, runs},
                     {b, runs},
                     {u"system/applications/mimeapps.list"_s, Defaults(Http, u"b.desktop"_s)}}
        << QByteArray() << u"b.desktop"_s;
    QTest::newRow("the current desktop's own list first")
        << TreeFiles{{a, runs},
                     {b, runs},
                     {userList, Defaults(Http, u"a.desktop"_s)},
                     {u"config/toydesk-mimeapps.list"_s, Defaults(Http, u"b.desktop"_s)}}
        << QByteArray("Other:ToyDesk") << u"b.desktop"_s;
    QTest::newRow("another desktop's list is not read")
        << TreeFiles{{a, runs},
                     {b, runs},
                     {userList, Defaults(Http, u"a.desktop"_s)},
                     {u"config/toydesk-mimeapps.list"_s, Defaults(Http, u"b.desktop"_s)}}
        << QByteArray("Other") << u"a.desktop"_s;
    QTest::newRow("the older defaults.list of an applications folder")
        << TreeFiles{{u"system/applications/b.desktop"_s, runs},
                     {u"system/applications/defaults.list"_s, Defaults(Http, u"b.desktop"_s)}}
        << QByteArray() << u"b.desktop"_s;
    QTest::newRow("defaults.list after the folder's mimeapps.list")
        << TreeFiles{{a, runs},
                     {b, runs},
                     {u"data/applications/defaults.list"_s, Defaults(Http, u"b.desktop"_s)},
                     {u"data/applications/mimeapps.list"_s, Defaults(Http, u"a.desktop"_s)}}
        << QByteArray() << u"a.desktop"_s;
    QTest::newRow("a default not installed gives way to the next one named")
        << TreeFiles{{b, runs}, {userList, Defaults(Http, u"gone.desktop;b.desktop;"_s)}}
        << QByteArray() << u"b.desktop"_s;
    QTest::newRow("a default whose program is missing gives way")
        << TreeFiles{{a, Entry(u"@ROOT@/bin/missing %u"_s)},
                     {b, runs},
                     {userList, Defaults(Http, u"a.desktop;b.desktop"_s)}}
        << QByteArray() << u"b.desktop"_s;
    QTest::newRow("a default whose TryExec is missing gives way")
        << TreeFiles{{a, Entry(u"@RUN@ %u"_s, u"TryExec=@ROOT@/bin/missing\n"_s)},
                     {b, runs},
                     {userList, Defaults(Http, u"a.desktop;b.desktop"_s)}}
        << QByteArray() << u"b.desktop"_s;
    QTest::newRow("the user's hidden copy of an entry hides the system's")
        << TreeFiles{{a, Entry(u"@RUN@ %u"_s, u"Hidden=true\n"_s)},
                     {u"system/applications/a.desktop"_s, runs},
                     {userList, Defaults(Http, u"a.desktop"_s)}}
        << QByteArray() << QString();
    QTest::newRow("an entry in a subfolder, by its id with a dash")
        << TreeFiles{{u"system/applications/vendor/browser.desktop"_s, runs},
                     {userList, Defaults(Http, u"vendor-browser.desktop"_s)}}
        << QByteArray() << u"vendor-browser.desktop"_s;
    QTest::newRow("no default: the user's added association")
        << TreeFiles{{a, runs},
                     {userList, u"[Added Associations]\nx-scheme-handler/http=a.desktop;\n"_s}}
        << QByteArray() << u"a.desktop"_s;
    QTest::newRow("no default: the installed entries' cache")
        << TreeFiles{{u"system/applications/a.desktop"_s, runs},
                     {u"system/applications/mimeinfo.cache"_s,
                      u"[MIME Cache]\nx-scheme-handler/http=a.desktop;\n"_s}}
        << QByteArray() << u"a.desktop"_s;
    QTest::newRow("an association the user removed is not used")
        << TreeFiles{{u"system/applications/a.desktop"_s, runs},
                     {u"system/applications/mimeinfo.cache"_s,
                      u"[MIME Cache]\nx-scheme-handler/http=a.desktop;\n"_s},
                     {userList, u"[Removed Associations]\nx-scheme-handler/http=a.desktop;\n"_s}}
        << QByteArray() << QString();
}

void TestDesktopRegistry::htmNamesTheDefaultBrowser()
{
    QFETCH(TreeFiles, files);
    QFETCH(QByteArray, desktops);
    QFETCH(QString, id);
    writeTree(files);
    if (!desktops.isEmpty())
        qputenv("XDG_CURRENT_DESKTOP", desktops);
    DesktopRegistry registry;
    QCOMPARE(registry.OpenKey(u".htm"_s), !id.isEmpty());
    QCOMPARE(registry.ReadString(QString()), id);
}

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
    command.replace(u"@ROOT@"_s, m_root);
    path.replace(u"@ROOT@"_s, m_root);
    DesktopRegistry registry;
    QVERIFY(registry.OpenKey(id + CommandSuffix));
    QCOMPARE(registry.ReadString(QString()), command);
    QCOMPARE(registry.ReadString(u"other"_s), QString());
    const BrowserCommand split = SplitBrowserCommand(command);
    QCOMPARE(split.path, path);
    QCOMPARE(SplitWindowsCommandLine(split.args), arguments);
}

void TestDesktopRegistry::otherKeysAreAbsent_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("entry not installed") << u"missing.desktop"_s + CommandSuffix;
    QTest::newRow("an id that climbs out of the folder") << u"../x.desktop"_s + CommandSuffix;
    QTest::newRow("command key under the root") << u"\\shell\\open\\command"_s;
    QTest::newRow("the entry's own key") << u"test-browser.desktop"_s;
    QTest::newRow("another extension") << u".html"_s;
    QTest::newRow("the root") << QString();
}

void TestDesktopRegistry::otherKeysAreAbsent()
{
    QFETCH(QString, name);
    writeStandardTree();
    writeFile(u"data/x.desktop"_s, Entry(u"@RUN@"_s));
    DesktopRegistry registry;
    QVERIFY(!registry.OpenKey(name));
    QCOMPARE(registry.ReadString(QString()), QString());
}

void TestDesktopRegistry::failedOpenKeepsTheOpenKey()
{
    writeStandardTree();
    DesktopRegistry registry;
    QVERIFY(registry.OpenKey(u".htm"_s));
    // Relative to ".htm", which has no subkeys.
    QVERIFY(!registry.OpenKey(u"test-browser.desktop"_s + CommandSuffix));
    QCOMPARE(registry.ReadString(QString()), u"test-browser.desktop"_s);
    QVERIFY(registry.OpenKey(u"\\test-browser.desktop"_s + CommandSuffix));
    QCOMPARE(registry.ReadString(QString()), u'"' + m_root + uR"(/My Browser/run" "--flag=a b")"_s);
    registry.CloseKey();
    QCOMPARE(registry.ReadString(QString()), QString());
}

void TestDesktopRegistry::discoveredBrowserGetsTheEntrysArguments()
{
    writeStandardTree();
    DiscoverBrowser();
    QCOMPARE(BrowserPath, u'"' + m_root + u"/My Browser/run\""_s);
    QCOMPARE(SplitWindowsCommandLine(BrowserArgs), QStringList{u"--flag=a b"_s});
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
    QTest::newRow("an empty quoted word stays")
        << uR"(a "" b)"_s << QStringList{u"a"_s, QString(), u"b"_s};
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
