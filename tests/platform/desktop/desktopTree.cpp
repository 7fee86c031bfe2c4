// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// The MIME type under which every list built here names the default for web addresses.
const QString Http = u"x-scheme-handler/http"_s;

namespace
{

// Markers for a TreeFiles text. Program makes write() create an executable script, Fifo a named
// pipe, and a text starting with Link a symbolic link to the rest of the text.
const QString Program = u"@PROGRAM@"_s;
const QString Fifo = u"@FIFO@"_s;
const QString Link = u"@LINK@"_s;

void SetEnvironmentPath(const char *name, const QString &path)
{
    // encodeName converts the path to the file system's local byte encoding.
    qputenv(name, QFile::encodeName(path));
}

} // namespace

// A minimal application entry. extraLines is appended after the Exec line as it stands, so each
// extra line must end in its own newline, as the callers' do.
QString Entry(const QString &exec, const QString &extraLines)
{
    return u"[Desktop Entry]\nType=Application\nName=Browser\nExec="_s + exec + u'\n' + extraLines;
}

// One group naming one MIME type. ids is written as given, so a list such as "a.desktop;b.desktop"
// is read in that order.
QString Defaults(const QString &type, const QString &ids)
{
    return u"[Default Applications]\n"_s + type + u'=' + ids + u'\n';
}

// The current folder is saved before the constructor changes it, so that the destructor can
// restore it.
DesktopTree::DesktopTree() : m_savedCurrent(QDir::currentPath())
{
    if (!m_dir.isValid())
        qFatal("cannot create a temporary folder");
    for (const char *folder : {"config", "sysconfig", "data/applications", "system/applications"})
        QDir().mkpath(root() + u'/' + QLatin1String(folder));
    SetEnvironmentPath("XDG_CONFIG_HOME", root() + u"/config"_s);
    SetEnvironmentPath("XDG_CONFIG_DIRS", root() + u"/sysconfig"_s);
    SetEnvironmentPath("XDG_DATA_HOME", root() + u"/data"_s);
    SetEnvironmentPath("XDG_DATA_DIRS", root() + u"/system"_s);
    qunsetenv("XDG_CURRENT_DESKTOP");
    // Making the tree the current folder lets a relative path such as "rec/rec.py" exist from the
    // process's view. The relative-path rows can then show it is refused anyway.
    QDir::setCurrent(root());
    // bin/run is the program @RUN@ names, so every tree has at least one real program.
    writeProgram(u"bin/run"_s);
}

DesktopTree::~DesktopTree()
{
    // The destructor body runs before m_dir is destroyed, so the current folder leaves the tree
    // before the tree is deleted.
    QDir::setCurrent(m_savedCurrent);
}

QString DesktopTree::expanded(QString text) const
{
    // @RUN@ is replaced first, because its replacement contains @ROOT@. For example "@RUN@ %u"
    // becomes "@ROOT@/bin/run %u" and then "<root>/bin/run %u". The other order would leave a
    // literal @ROOT@ in that path.
    return text.replace(u"@RUN@"_s, u"@ROOT@/bin/run"_s).replace(u"@ROOT@"_s, root());
}

QStringList DesktopTree::expanded(QStringList texts) const
{
    for (QString &text : texts)
        text = expanded(text);
    return texts;
}

void DesktopTree::write(const TreeFiles &files)
{
    // Paths are expanded too, but the texts are compared with the markers before any expansion.
    for (const auto &[relativePath, text] : files) {
        const QString path = expanded(relativePath);
        if (text == Program) {
            writeProgram(path);
        } else if (text == Fifo) {
            QDir().mkpath(QFileInfo(root() + u'/' + path).path());
            // Mode 0600; mkfifo fails if the path already exists, and that stops the test.
            if (mkfifo(QFile::encodeName(root() + u'/' + path).constData(), 0600) != 0)
                qFatal("cannot make a named pipe %s", qPrintable(path));
        } else if (text.startsWith(Link)) {
            QDir().mkpath(QFileInfo(root() + u'/' + path).path());
            // The link target is the expanded text after the marker, used as written. With "." the
            // link points at its own folder, which is how the loop rows build a cycle.
            if (!QFile::link(expanded(text.mid(Link.size())), root() + u'/' + path))
                qFatal("cannot make a link %s", qPrintable(path));
        } else {
            // Any other text is an ordinary file, written after its placeholders are expanded.
            writeFile(path, expanded(text));
        }
    }
}

void DesktopTree::writeFile(const QString &relativePath, const QString &text)
{
    const QString path = root() + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

// Returns the absolute path, while the file is written through writeFile's root-relative path.
QString DesktopTree::writeProgram(const QString &relativePath)
{
    writeFile(relativePath, u"#!/bin/sh\nexit 0\n"_s);
    const QString path = root() + u'/' + relativePath;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Columns: the tree's files; the XDG_CURRENT_DESKTOP value, empty for none; the expected entry id,
// empty for no association; and the expected program and arguments. With TreeRows::All every row
// is added; otherwise only the rows marked Agrees are added.
void AddDefaultBrowserRows(TreeRows rows)
{
    QTest::addColumn<TreeFiles>("files");
    QTest::addColumn<QByteArray>("desktops");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("started");

    // Differs marks rows where GIO's own lookup is not expected to give the row's answer.
    enum Gio { Agrees, Differs };
    const auto add = [rows](const char *name, const TreeFiles &files, const QByteArray &desktops,
                            const QString &id, const QStringList &started, Gio gio = Agrees) {
        if (rows == TreeRows::All || gio == Agrees)
            QTest::newRow(name) << files << desktops << id << started;
    };

    const QString a = u"data/applications/a.desktop"_s;
    const QString b = u"data/applications/b.desktop"_s;
    const QString runs = Entry(u"@RUN@ %u"_s);
    // What an entry with the Exec line "@RUN@ %u" starts: the program alone, since %u is dropped.
    const QStringList run{u"@RUN@"_s};
    const QString userList = u"config/mimeapps.list"_s;
    // The default entry "a.desktop" with this Exec line.
    const auto defaultWithExec = [&](const QString &exec) {
        return TreeFiles{{a, Entry(exec)}, {userList, Defaults(Http, u"a.desktop"_s)}};
    };

    // Where the choice is read from.
    add("the user's default for web addresses",
        TreeFiles{{a, runs}, {userList, Defaults(Http, u"a.desktop"_s)}}, {}, u"a.desktop"_s, run);
    add("the default for HTML pages when none for web addresses",
        TreeFiles{{a, runs}, {userList, Defaults(u"text/html"_s, u"a.desktop"_s)}}, {},
        u"a.desktop"_s, run);
    add("no default, no association", TreeFiles{{a, runs}}, {}, {}, {});
    add("the user's choice over the system's",
        TreeFiles{{a, runs},
                  {b, runs},
                  {userList, Defaults(Http, u"a.desktop"_s)},
                  {u"sysconfig/mimeapps.list"_s, Defaults(Http, u"b.desktop"_s)}},
        {}, u"a.desktop"_s, run);
    add("the system's choice when the user has none",
        TreeFiles{{a, runs},
                  {b, runs},
                  {u"system/applications/mimeapps.list"_s, Defaults(Http, u"b.desktop"_s)}},
        {}, u"b.desktop"_s, run);
    // The desktop value is a colon-separated list. "ToyDesk" in lower case names
    // "toydesk-mimeapps.list", which is read before the user's plain list and so wins.
    add("the current desktop's own list first",
        TreeFiles{{a, runs},
                  {b, runs},
                  {userList, Defaults(Http, u"a.desktop"_s)},
                  {u"config/toydesk-mimeapps.list"_s, Defaults(Http, u"b.desktop"_s)}},
        "Other:ToyDesk", u"b.desktop"_s, run);
    add("another desktop's list is not read",
        TreeFiles{{a, runs},
                  {b, runs},
                  {userList, Defaults(Http, u"a.desktop"_s)},
                  {u"config/toydesk-mimeapps.list"_s, Defaults(Http, u"b.desktop"_s)}},
        "Other", u"a.desktop"_s, run);
    add("the older defaults.list of an applications folder",
        TreeFiles{{u"system/applications/b.desktop"_s, runs},
                  {u"system/applications/defaults.list"_s, Defaults(Http, u"b.desktop"_s)}},
        {}, u"b.desktop"_s, run);
    // In one applications folder, mimeapps.list wins over defaults.list, whatever order the files
    // are written in.
    add("defaults.list after the folder's mimeapps.list",
        TreeFiles{{a, runs},
                  {b, runs},
                  {u"data/applications/defaults.list"_s, Defaults(Http, u"b.desktop"_s)},
                  {u"data/applications/mimeapps.list"_s, Defaults(Http, u"a.desktop"_s)}},
        {}, u"a.desktop"_s, run);
    add("no default: the user's added association",
        TreeFiles{{a, runs},
                  {userList, u"[Added Associations]\nx-scheme-handler/http=a.desktop;\n"_s}},
        {}, u"a.desktop"_s, run);
    add("no default: the installed entries' cache",
        TreeFiles{{u"system/applications/a.desktop"_s, runs},
                  {u"system/applications/mimeinfo.cache"_s,
                   u"[MIME Cache]\nx-scheme-handler/http=a.desktop;\n"_s}},
        {}, u"a.desktop"_s, run);
    // A removal in the user's list cancels the cache's association, leaving no entry at all.
    add("an association the user removed is not used",
        TreeFiles{{u"system/applications/a.desktop"_s, runs},
                  {u"system/applications/mimeinfo.cache"_s,
                   u"[MIME Cache]\nx-scheme-handler/http=a.desktop;\n"_s},
                  {userList, u"[Removed Associations]\nx-scheme-handler/http=a.desktop;\n"_s}},
        {}, {}, {});

    // Entries that cannot start anything give way to the next one named.
    add("a default not installed gives way to the next one named",
        TreeFiles{{b, runs}, {userList, Defaults(Http, u"gone.desktop;b.desktop;"_s)}}, {},
        u"b.desktop"_s, run);
    add("a default whose program is missing gives way",
        TreeFiles{{a, Entry(u"@ROOT@/bin/missing %u"_s)},
                  {b, runs},
                  {userList, Defaults(Http, u"a.desktop;b.desktop"_s)}},
        {}, u"b.desktop"_s, run);
    add("a default whose TryExec is missing gives way",
        TreeFiles{{a, Entry(u"@RUN@ %u"_s, u"TryExec=@ROOT@/bin/missing\n"_s)},
                  {b, runs},
                  {userList, Defaults(Http, u"a.desktop;b.desktop"_s)}},
        {}, u"b.desktop"_s, run);
    add("a hidden default gives way",
        TreeFiles{{a, Entry(u"@RUN@ %u"_s, u"Hidden=true\n"_s)},
                  {b, runs},
                  {userList, Defaults(Http, u"a.desktop;b.desktop"_s)}},
        {}, u"b.desktop"_s, run, Differs);
    add("a default with an unclosed quote gives way",
        TreeFiles{{a, Entry(u"@RUN@ \"--open %u"_s)},
                  {b, runs},
                  {userList, Defaults(Http, u"a.desktop;b.desktop"_s)}},
        {}, u"b.desktop"_s, run);
    // A hidden entry is a deleted one; a hidden copy is how a user deletes an
    // entry of the system. GIO 2.74 still names a hidden entry the default.
    add("the user's hidden copy of an entry hides the system's",
        TreeFiles{{a, Entry(u"@RUN@ %u"_s, u"Hidden=true\n"_s)},
                  {u"system/applications/a.desktop"_s, runs},
                  {userList, Defaults(Http, u"a.desktop"_s)}},
        {}, {}, {}, Differs);
    // Hostile trees: each gives its answer at once, and never starts a
    // program other than the entry's own.
    add("a program path with a double quote gives way, never cut at the quote",
        TreeFiles{{a, Entry(uR"("@ROOT@/q\\"x/browser" %u)"_s)},
                  {u"q\"x/browser"_s, Program},
                  {u"q"_s, Program},
                  {b, runs},
                  {userList, Defaults(Http, u"a.desktop;b.desktop"_s)}},
        {}, u"b.desktop"_s, run, Differs);
    add("a program by a relative path gives way",
        TreeFiles{{a, Entry(u"rec/rec.py %u"_s)},
                  {u"rec/rec.py"_s, Program},
                  {b, runs},
                  {userList, Defaults(Http, u"a.desktop;b.desktop"_s)}},
        {}, u"b.desktop"_s, run, Differs);
    add("a TryExec by a relative path gives way",
        TreeFiles{{a, Entry(u"@RUN@ %u"_s, u"TryExec=rec/rec.py\n"_s)},
                  {u"rec/rec.py"_s, Program},
                  {b, runs},
                  {userList, Defaults(Http, u"a.desktop;b.desktop"_s)}},
        {}, u"b.desktop"_s, run, Differs);
    // Reading a named pipe would wait for a writer. Treating it as absent lets the system list
    // name "b.desktop".
    add("a named pipe for mimeapps.list is absent",
        TreeFiles{{a, runs},
                  {b, runs},
                  {userList, Fifo},
                  {u"sysconfig/mimeapps.list"_s, Defaults(Http, u"b.desktop"_s)}},
        {}, u"b.desktop"_s, run, Differs);
    add("a named pipe for a desktop entry is absent",
        TreeFiles{{a, Fifo}, {b, runs}, {userList, Defaults(Http, u"a.desktop;b.desktop"_s)}}, {},
        u"b.desktop"_s, run, Differs);
    // "a-" repeated 39 times, followed by "gone", gives an id of 40 dash-separated parts.
    const QString longId = u"a-"_s.repeated(39);
    // Links "a" and "a-a" back to the folder let an id of many parts be split
    // in as many ways as there are Fibonacci numbers. GIO walks such loops
    // itself, and does not come back.
    add("a folder link loop and an id of 40 parts that names nothing",
        TreeFiles{{u"data/applications/a"_s, Link + u"."_s},
                  {u"data/applications/a-a"_s, Link + u"."_s},
                  {b, runs},
                  {userList, Defaults(Http, longId + u"gone.desktop;b.desktop"_s)}},
        {}, u"b.desktop"_s, run, Differs);
    // x.desktop exists, but under this long id it is reached only through the link loop, so the
    // next name, b.desktop, is used.
    add("a folder link loop is not followed",
        TreeFiles{{u"data/applications/a"_s, Link + u"."_s},
                  {u"data/applications/x.desktop"_s, runs},
                  {b, runs},
                  {userList, Defaults(Http, longId + u"x.desktop;b.desktop"_s)}},
        {}, u"b.desktop"_s, run, Differs);
    // Each ".." part would climb one folder up from data/applications, toward the tree root where
    // evil.desktop lies. The id is refused, and the next name resolves to the subfolder entry.
    add("an id with \"..\" parts names nothing",
        TreeFiles{{u"data/applications/sub/b.desktop"_s, runs},
                  {u"evil.desktop"_s, Entry(u"@RUN@ --evil"_s)},
                  {userList, Defaults(Http, u"sub-..-..-..-evil.desktop;sub-b.desktop"_s)}},
        {}, u"sub-b.desktop"_s, run);
    // One megabyte of comment, on top of the list itself, puts the file over 1 MB. The system list
    // then decides.
    add("a mimeapps.list over 1 MB is absent",
        TreeFiles{{a, runs},
                  {b, runs},
                  {userList, Defaults(Http, u"a.desktop"_s) + u'#' + QString(1024 * 1024, u'x')},
                  {u"sysconfig/mimeapps.list"_s, Defaults(Http, u"b.desktop"_s)}},
        {}, u"b.desktop"_s, run, Differs);
    add("a desktop entry over 256 KB is absent",
        TreeFiles{{a, Entry(u"@RUN@ %u"_s, u"Comment="_s + QString(256 * 1024, u'x'))},
                  {b, runs},
                  {userList, Defaults(Http, u"a.desktop;b.desktop"_s)}},
        {}, u"b.desktop"_s, run, Differs);
    add("an entry in a subfolder, by its id with a dash",
        TreeFiles{{u"system/applications/vendor/browser.desktop"_s, runs},
                  {userList, Defaults(Http, u"vendor-browser.desktop"_s)}},
        {}, u"vendor-browser.desktop"_s, run);

    // The Exec line taken apart: quoting, field codes, escapes.
    add("a quoted program path with a blank, an argument with blanks",
        defaultWithExec(uR"("@ROOT@/My Browser/run" "--flag=a b" %u)"_s) +
            TreeFiles{{u"My Browser/run"_s, Program}},
        {}, u"a.desktop"_s, {u"@ROOT@/My Browser/run"_s, u"--flag=a b"_s});
    add("%U dropped, %% becomes %", defaultWithExec(uR"(@RUN@ --new-window "--label=100%%" %U)"_s),
        {}, u"a.desktop"_s, run + QStringList{u"--new-window"_s, u"--label=100%"_s});
    add("every field code dropped, also inside an argument",
        defaultWithExec(u"@RUN@ %i %c %k %f %F --url=%u"_s), {}, u"a.desktop"_s,
        run + QStringList{u"--url="_s});
    // Key-file escapes first (\\ is one backslash), then the Exec quoting.
    add("quotes and backslashes survive both quoting rules",
        defaultWithExec(uR"(@RUN@ "say \\"hi\\" \\\\" 'it''s')"_s), {}, u"a.desktop"_s,
        run + QStringList{uR"(say "hi" \)"_s, u"its"_s});
    // Unquoted, the key-file escape \s is a blank, so "a\sb" splits into "a" and "b". Inside
    // quotes the \t stays a tab within one argument.
    add("key-file escapes are resolved before the quoting",
        defaultWithExec(uR"(@RUN@ a\sb "c\td")"_s), {}, u"a.desktop"_s,
        run + QStringList{u"a"_s, u"b"_s, u"c\td"_s});
    // Nothing goes through a shell. Each word, redirection sign or substitution is a plain
    // argument, and only the quotes around "a;b" are removed.
    add("shell metacharacters are plain arguments",
        defaultWithExec(uR"(@RUN@ ; echo x | cat > out & $(id) `id` * 'a;b' %u)"_s), {},
        u"a.desktop"_s,
        run + QStringList{u";"_s, u"echo"_s, u"x"_s, u"|"_s, u"cat"_s, u">"_s, u"out"_s, u"&"_s,
                          u"$(id)"_s, u"`id`"_s, u"*"_s, u"a;b"_s});
    // The program is expected exactly as written, "sh", and not as a resolved path.
    add("a program named without a folder is found on PATH", defaultWithExec(u"sh -c true %u"_s),
        {}, u"a.desktop"_s, {u"sh"_s, u"-c"_s, u"true"_s});
    // 10000 words of "--words-N", each 9 characters plus a blank, come to about 100 KB. With no
    // field code, the expected start is the whole line, word for word.
    QStringList longLine = run;
    for (int i = 0; i < 10000; ++i)
        longLine << u"--words-%1"_s.arg(i % 10);
    add("an Exec line of 100 KB", defaultWithExec(longLine.join(u' ')), {}, u"a.desktop"_s,
        longLine);
}
