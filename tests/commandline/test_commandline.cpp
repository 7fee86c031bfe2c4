// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/commandLine.h"
#include "commandline/requestMessage.h"
#include "commandline/serviceShortcut.h"
#include "catalogue/ownServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(CommandLineRequest)

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void understood_data();
    void understood();
    void refused_data();
    void refused();
    void bytesOfTheSystem_data();
    void bytesOfTheSystem();
    void helpAndVersion_data();
    void helpAndVersion();
    void handedOverRequestReadsBack_data();
    void handedOverRequestReadsBack();
    void malformedRequestIsRefusedWhole_data();
    void malformedRequestIsRefusedWhole();
    void importFileProblems();
    void serviceShortcuts_data();
    void serviceShortcuts();
};

namespace
{

CommandLineRequest Request(const QString &keyword, int category, bool search, bool show,
                           const QStringList &importFiles = {}, const QString &service = {})
{
    return {keyword, category, search, show, importFiles, service};
}

CommandLineRequest PrivateSearch(const QString &keyword, int category)
{
    CommandLineRequest request = Request(keyword, category, true, false);
    request.privateWindow = true;
    return request;
}

QStringList Arguments(const QStringList &options)
{
    return QStringList{u"/opt/orvanta/orvanta"_s} + options;
}

} // namespace

void TestCommandLine::understood_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineRequest>("request");

    QTest::newRow("no arguments: a plain start") << QStringList() << CommandLineRequest();
    QTest::newRow("a keyword alone")
        << QStringList{u"tide tables"_s} << Request(u"tide tables"_s, 0, false, false);
    QTest::newRow("category by name, any letter case, with a search")
        << QStringList{u"--category"_s, u"nEwS"_s, u"--search"_s, u"storm surge"_s}
        << Request(u"storm surge"_s, 3, true, false);
    QTest::newRow("category by number")
        << QStringList{u"--category=6"_s} << Request(QString(), 6, false, false);
    QTest::newRow("MP3 by name") << QStringList{u"--category"_s, u"mp3"_s}
                                 << Request(QString(), 5, false, false);
    QTest::newRow("search without a keyword uses the keyword in use")
        << QStringList{u"--search"_s} << Request(QString(), 0, true, false);
    QTest::newRow("show alone") << QStringList{u"--show"_s} << Request(QString(), 0, false, true);
    QTest::newRow("options after the keyword count too")
        << QStringList{u"northern lights"_s, u"--show"_s, u"--category"_s, u"images"_s}
        << Request(u"northern lights"_s, 2, false, true);
    QTest::newRow("after -- a keyword may begin with a dash")
        << QStringList{u"--search"_s, u"--"_s, u"-40 degrees"_s}
        << Request(u"-40 degrees"_s, 0, true, false);
    QTest::newRow("after -- a keyword may be spelled as one of Qt's options")
        << QStringList{u"--"_s, u"-reverse"_s} << Request(u"-reverse"_s, 0, false, false);
    QTest::newRow("a keyword is taken as typed, symbols and all")
        << QStringList{u"tide & \"tables\" 100%+ café"_s}
        << Request(u"tide & \"tables\" 100%+ café"_s, 0, false, false);
    QTest::newRow("-- alone asks for nothing: a plain start")
        << QStringList{u"--"_s} << CommandLineRequest();
    QTest::newRow("with --import the arguments are files, as given")
        << QStringList{u"--import"_s, u"engine.xml"_s, u"/home/a b/shortcut.desktop"_s}
        << Request(QString(), 0, false, false, {u"engine.xml"_s, u"/home/a b/shortcut.desktop"_s});
    QTest::newRow("one service of the category's search")
        << QStringList{u"--category"_s, u"news"_s, u"--search"_s,
                       u"--service"_s,  u"BBC"_s,  u"storm"_s}
        << Request(u"storm"_s, 3, true, false, {}, u"BBC"_s);
    QTest::newRow("a service's name as written, blanks and signs")
        << QStringList{u"--search"_s, u"--service=Yahoo! News (UK)"_s}
        << Request(QString(), 0, true, false, {}, u"Yahoo! News (UK)"_s);
    QTest::newRow("import into a category given, and show")
        << QStringList{u"--category"_s, u"news"_s, u"--import"_s, u"--show"_s, u"n.xml"_s}
        << Request(QString(), 3, false, true, {u"n.xml"_s});
    QTest::newRow("a search in a private window")
        << QStringList{u"--private"_s, u"--category"_s, u"news"_s, u"--search"_s, u"storm"_s}
        << PrivateSearch(u"storm"_s, 3);
}

void TestCommandLine::understood()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest, request);

    const CommandLine line = ParseCommandLine(Arguments(arguments));
    QCOMPARE(line.outcome, CommandLine::Outcome::Start);
    QCOMPARE(line.request.keyword, request.keyword);
    QCOMPARE(line.request.category, request.category);
    QCOMPARE(line.request.search, request.search);
    QCOMPARE(line.request.show, request.show);
    QCOMPARE(line.request.importFiles, request.importFiles);
    QCOMPARE(line.request.service, request.service);
    QCOMPARE(line.request.privateWindow, request.privateWindow);
    QCOMPARE(line.exitCode(), 0);
}

void TestCommandLine::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    QTest::newRow("unknown option")
        << QStringList{u"--bogus"_s} << u"orvanta: Unknown option 'bogus'. See orvanta --help."_s;
    QTest::newRow("Qt's own options are not the program's")
        << QStringList{u"-style"_s, u"fusion"_s}
        << u"orvanta: Qt options are not accepted: -style"_s;
    QTest::newRow("Qt options with a value joined, or two dashes")
        << QStringList{u"--platform=xcb"_s, u"-reverse"_s, u"storm"_s}
        << u"orvanta: Qt options are not accepted: --platform, -reverse"_s;
    QTest::newRow("an unknown word with one dash is one option, not its letters")
        << QStringList{u"-bogus"_s} << u"orvanta: Unknown option 'bogus'. See orvanta --help."_s;
    QTest::newRow("unknown category")
        << QStringList{u"--category"_s, u"weather"_s}
        << u"orvanta: unknown category 'weather'; use Pages, Images, News, Peoples, MP3, Software "
           u"or 1 to 6"_s;
    QTest::newRow("category number beyond six")
        << QStringList{u"--category"_s, u"7"_s}
        << u"orvanta: unknown category '7'; use Pages, Images, News, Peoples, MP3, Software or 1 "
           u"to 6"_s;
    QTest::newRow("a service without a search")
        << QStringList{u"--category"_s, u"news"_s, u"--service"_s, u"BBC"_s}
        << u"orvanta: --service goes with --search"_s;
    QTest::newRow("a service's name with a line break")
        << QStringList{u"--search"_s, u"--service"_s, u"B\nBC"_s}
        << u"orvanta: no service can be named 'B\\nBC'"_s;
    QTest::newRow("a category given twice")
        << QStringList{u"--category"_s, u"pages"_s, u"--category=images"_s}
        << u"orvanta: --category is given more than once"_s;
    QTest::newRow("the same category given twice")
        << QStringList{u"--category"_s, u"news"_s, u"--search"_s, u"--category"_s, u"news"_s}
        << u"orvanta: --category is given more than once"_s;
    QTest::newRow("category without its value")
        << QStringList{u"--category"_s}
        << u"orvanta: Missing value after '--category'. See orvanta --help."_s;
    QTest::newRow("search with two keywords")
        << QStringList{u"--search"_s, u"storm"_s, u"surge"_s}
        << u"orvanta: one keyword only; put a keyword of several words in quotes: \"storm "
           u"surge\""_s;
    QTest::newRow("a flag given a value")
        << QStringList{u"--show=yes"_s}
        << u"orvanta: Unexpected value after '--show'. See orvanta --help."_s;
    QTest::newRow("empty keyword")
        << QStringList{u"--search"_s, QString()} << u"orvanta: the keyword is empty"_s;
    QTest::newRow("a line break would split the keyword in the settings file")
        << QStringList{u"storm\n[Option]\nBanner=0"_s}
        << u"orvanta: the keyword may not hold line breaks or other control characters"_s;
    QTest::newRow("arguments quoted in the line show their control characters escaped")
        << QStringList{u"--category"_s, u"news\n\x7f"_s}
        << u"orvanta: unknown category 'news\\n\\x7f'; use Pages, Images, News, Peoples, MP3, "
           u"Software or 1 to 6"_s;
    QTest::newRow("half of a character alone would be saved as \"?\"")
        << QStringList{u"storm"_s + QChar(0xD83C)}
        << u"orvanta: the keyword holds half of a character (a lone surrogate), which cannot be "
           u"saved"_s;
    QTest::newRow("overlong keyword") << QStringList{QString(4097, u'x')}
                                      << u"orvanta: the keyword is longer than 4096 characters"_s;
    QTest::newRow("import without a file")
        << QStringList{u"--import"_s} << u"orvanta: --import needs at least one file"_s;
    QTest::newRow("import and search at once")
        << QStringList{u"--import"_s, u"--search"_s, u"a.xml"_s}
        << u"orvanta: --import and --search go in two separate starts"_s;
    QTest::newRow("a file name with a line break")
        << QStringList{u"--import"_s, u"a\nb.xml"_s}
        << u"orvanta: cannot import the file 'a\\nb.xml'"_s;
    QTest::newRow("a private window without a search asks for nothing")
        << QStringList{u"--private"_s, u"--category"_s, u"news"_s, u"storm"_s}
        << u"orvanta: --private goes with --search"_s;
    QTest::newRow("a private window for an import")
        << QStringList{u"--import"_s, u"--private"_s, u"a.xml"_s}
        << u"orvanta: --private goes with --search"_s;
    QTest::newRow("a bad argument spoils a good one")
        << QStringList{u"--show"_s, u"--category"_s, u"0"_s}
        << u"orvanta: unknown category '0'; use Pages, Images, News, Peoples, MP3, Software or 1 "
           u"to 6"_s;
}

void TestCommandLine::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);

    const CommandLine parsed = ParseCommandLine(Arguments(arguments));
    QCOMPARE(parsed.outcome, CommandLine::Outcome::Refuse);
    QCOMPARE(parsed.text, line);
    QVERIFY(!parsed.text.contains(u'\n'));
    QCOMPARE(parsed.exitCode(), 2);
    QVERIFY(parsed.request.isEmpty());
}

// main()'s arguments as the system hands them over: bytes, which must be
// text in the locale's encoding (UTF-8 here, LC_ALL=C.UTF-8).
void TestCommandLine::bytesOfTheSystem_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QString>("refusal"); // empty: taken, the keyword last
    QTest::newRow("a UTF-8 keyword") << QList<QByteArray>{"--search", "caf\xC3\xA9"} << QString();
    QTest::newRow("a Windows-1252 keyword in a UTF-8 locale")
        << QList<QByteArray>{"--category", "news", "caf\xE9"}
        << u"orvanta: the argument 'caf\\xe9' is not valid text in the locale's encoding"_s;
    QTest::newRow("a lone continuation byte")
        << QList<QByteArray>{"storm \x80 surge"}
        << u"orvanta: the argument 'storm \\x80 surge' is not valid text in the locale's "
           u"encoding"_s;
    QTest::newRow("a UTF-8 sequence cut short")
        << QList<QByteArray>{"\xE6\x97"}
        << u"orvanta: the argument '\\xe6\\x97' is not valid text in the locale's encoding"_s;
    QTest::newRow("an encoded surrogate")
        << QList<QByteArray>{"\xED\xA0\x80"}
        << u"orvanta: the argument '\\xed\\xa0\\x80' is not valid text in the locale's "
           u"encoding"_s;
    QTest::newRow("a file name that is not text")
        << QList<QByteArray>{"--import", "engine\xFF.xml"}
        << u"orvanta: the argument 'engine\\xff.xml' is not valid text in the locale's "
           u"encoding"_s;
    QTest::newRow("U+FFFD typed as itself is a character like any other")
        << QList<QByteArray>{"\xEF\xBF\xBD"} << QString();
}

void TestCommandLine::bytesOfTheSystem()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QString, refusal);
    QList<QByteArray> all{"orvanta"};
    all += arguments;
    std::vector<const char *> argv;
    for (const QByteArray &argument : all)
        argv.push_back(argument.constData());
    const CommandLine line = ParseCommandLineBytes(int(argv.size()), argv.data());
    if (refusal.isEmpty()) {
        QCOMPARE(line.outcome, CommandLine::Outcome::Start);
        QCOMPARE(line.request.keyword.toUtf8(), arguments.last());
    } else {
        QCOMPARE(line.outcome, CommandLine::Outcome::Refuse);
        QCOMPARE(line.text, refusal);
        QCOMPARE(line.exitCode(), 2);
    }
}

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begins");

    QTest::newRow("--help") << QStringList{u"--help"_s}
                            << u"Usage: orvanta [options] [keyword]\n"_s;
    QTest::newRow("-h") << QStringList{u"-h"_s} << u"Usage: orvanta [options] [keyword]\n"_s;
    QTest::newRow("help wins over a request")
        << QStringList{u"--search"_s, u"--help"_s} << u"Usage: orvanta [options] [keyword]\n"_s;
    QTest::newRow("--version") << QStringList{u"--version"_s} << u"orvanta 1.1\n"_s;
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, begins);

    const CommandLine line = ParseCommandLine(Arguments(arguments));
    QCOMPARE(line.outcome, CommandLine::Outcome::Print);
    QCOMPARE(line.exitCode(), 0);
    QVERIFY2(line.text.startsWith(begins), qPrintable(line.text));
    for (const QString &row : line.text.split(u'\n'))
        QVERIFY2(row.size() <= 80, qPrintable(row));
    if (arguments.contains(u"--help"_s)) {
        for (const QString &option :
             {u"--category <name|n>"_s, u"--search"_s, u"--show"_s, u"--import"_s})
            QVERIFY2(line.text.contains(option), qPrintable(option));
    }
}

void TestCommandLine::handedOverRequestReadsBack_data()
{
    QTest::addColumn<CommandLineRequest>("request");

    QTest::newRow("everything") << Request(u"storm surge"_s, 3, true, true);
    QTest::newRow("show alone") << Request(QString(), 0, false, true);
    QTest::newRow("keyword with quotes, backslashes and letters beyond ASCII")
        << Request(uR"(say "hi" \n café 東京 😀)"_s, 0, false, false);
    QTest::newRow("longest keyword, every character escaped")
        << Request(QString(4096, u'"'), 6, true, false);
    QTest::newRow("files to import")
        << Request(QString(), 2, false, true, {u"/tmp/a b.xml"_s, u"/home/ü/k.desktop"_s});
    QTest::newRow("one service") << Request(u"storm surge"_s, 3, true, false, {},
                                            u"Yahoo! \"UK\""_s);
    QTest::newRow("longest keyword and longest service name, of the widest characters")
        << Request(QString(4096, u'\u6771'), 3, true, true, {}, QString(1024, u'\u4eac'));
    QTest::newRow("a private search") << PrivateSearch(u"storm surge"_s, 3);
}

void TestCommandLine::handedOverRequestReadsBack()
{
    QFETCH(CommandLineRequest, request);

    const QByteArray bytes = EncodeRequest(request);
    QVERIFY(bytes.size() <= MaxRequestBytes);
    const std::optional<CommandLineRequest> read = DecodeRequest(bytes);
    QVERIFY(read);
    QVERIFY(*read == request);
}

void TestCommandLine::malformedRequestIsRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("GET / HTTP/1.0\r\n\r\n");
    QTest::newRow("an array") << QByteArray(R"(["--show"])");
    QTest::newRow("unknown key") << QByteArray(R"({"show":true,"delete":true})");
    QTest::newRow("category as text") << QByteArray(R"({"category":"news"})");
    QTest::newRow("category beyond six") << QByteArray(R"({"category":7})");
    QTest::newRow("category not whole") << QByteArray(R"({"category":2.5})");
    QTest::newRow("flag as number") << QByteArray(R"({"search":1})");
    QTest::newRow("private flag as text") << QByteArray(R"({"search":true,"private":"yes"})");
    QTest::newRow("keyword with a line break")
        << QByteArray(R"({"keyword":"a\n[Option]\nBanner=0"})");
    QTest::newRow("empty keyword") << QByteArray(R"({"keyword":""})");
    QTest::newRow("keyword with half of a character")
        << QByteArray(R"({"keyword":"storm\udc00 surge"})");
    QTest::newRow("a file to import named from another folder")
        << QByteArray(R"({"import":["engine.xml"]})");
    QTest::newRow("no file to import") << QByteArray(R"({"import":[]})");
    QTest::newRow("a service without a search")
        << QByteArray(R"({"category":3,"keyword":"storm","service":"BBC"})");
    QTest::newRow("an empty service") << QByteArray(R"({"search":true,"service":""})");
    QTest::newRow("a file to import that is not text") << QByteArray(R"({"import":[1]})");
    QTest::newRow("too long, though well formed")
        << QByteArray(R"({"keyword":")") + QByteArray(MaxRequestBytes, 'x') + QByteArray(R"("})");
}

void TestCommandLine::malformedRequestIsRefusedWhole()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!DecodeRequest(bytes));
}

void TestCommandLine::importFileProblems()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString readable = dir.filePath(u"engine.xml"_s);
    QFile file(readable);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<OpenSearchDescription/>");
    file.close();
    QCOMPARE(ImportFileProblem(readable), QString());

    const QString missing = dir.filePath(u"gone.xml"_s);
    QCOMPARE(ImportFileProblem(missing),
             u"cannot import '%1': there is no such file"_s.arg(missing));
    QCOMPARE(ImportFileProblem(dir.path()),
             u"cannot import '%1': it is a folder"_s.arg(dir.path()));
    const QString dangling = dir.filePath(u"dangling.xml"_s);
    QVERIFY(QFile::link(missing, dangling));
    QCOMPARE(ImportFileProblem(dangling),
             u"cannot import '%1': it is a link to nothing"_s.arg(dangling));
    const QString fifo = dir.filePath(u"fifo.xml"_s);
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(ImportFileProblem(fifo), u"cannot import '%1': it is not a regular file"_s.arg(fifo));

    // Root reads any file: only another user finds one it may not read.
    if (geteuid() != 0) {
        QVERIFY(QFile::setPermissions(readable, QFileDevice::WriteOwner));
        QVERIFY(ImportFileProblem(readable).startsWith(
            u"cannot import '%1': it cannot be read ("_s.arg(readable)));
    }
}

// --service with the services known: a shortcut names its service and
// category, a name keeps its meaning, and a value that names nothing is one
// line and exit code 2.
void TestCommandLine::serviceShortcuts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("category");    // of the request as handed over
    QTest::addColumn<QString>("service"); // as handed over
    QTest::addColumn<QString>("refusal"); // empty: none
    QTest::newRow("a shortcut, no --category needed")
        << QStringList{u"--service"_s, u"wp"_s, u"--search"_s, u"storm surge"_s} << 1
        << u"Wikipedia"_s << QString();
    QTest::newRow("a shortcut in any letter case, of another category than the one given")
        << QStringList{u"--category"_s, u"news"_s, u"--service=WP"_s, u"--search"_s} << 1
        << u"Wikipedia"_s << QString();
    QTest::newRow("a shortcut of Software")
        << QStringList{u"--service=deb"_s, u"--search"_s, u"gimp"_s} << 6 << u"Debian"_s
        << QString();
    QTest::newRow("a name with --category, as before")
        << QStringList{u"--category=pages"_s, u"--service=Google"_s, u"--search"_s} << 1
        << u"Google"_s << QString();
    QTest::newRow("a name of the category given that is also a shortcut: the name")
        << QStringList{u"--category=software"_s, u"--service=Tucows"_s, u"--search"_s} << 6
        << u"Tucows"_s << QString();
    QTest::newRow("a name without --category: the category shown")
        << QStringList{u"--service=Google"_s, u"--search"_s} << 0 << u"Google"_s << QString();
    QTest::newRow("an unknown shortcut")
        << QStringList{u"--service=zz"_s, u"--search"_s, u"x"_s} << 0 << u"zz"_s
        << u"no service has the shortcut or the name 'zz'"_s;
    QTest::newRow("unknown in the category given: left to the window, as before")
        << QStringList{u"--category=news"_s, u"--service=zz"_s, u"--search"_s} << 3 << u"zz"_s
        << QString();
}

void TestCommandLine::serviceShortcuts()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, category);
    QFETCH(QString, service);
    QFETCH(QString, refusal);
    OwnService wikipedia;
    wikipedia.name = u"Wikipedia"_s;
    wikipedia.searchAddress = u"https://en.wikipedia.org/w/index.php?search={searchTerms}"_s;
    wikipedia.homePage = u"https://en.wikipedia.org/"_s;
    wikipedia.shortcuts = QStringList{u"wp"_s};
    OwnService debian;
    debian.name = u"Debian"_s;
    debian.searchAddress = u"https://packages.debian.org/search?keywords={searchTerms}"_s;
    debian.homePage = u"https://packages.debian.org/"_s;
    debian.shortcuts = QStringList{u"deb"_s, u"Tucows"_s};
    SetOwnServices(1, {wikipedia});
    SetOwnServices(6, {debian});
    const CommandLine line = ParseCommandLine(QStringList{u"orvanta"_s} + arguments);
    QCOMPARE(line.outcome, CommandLine::Outcome::Start);
    CommandLineRequest request = line.request;
    QCOMPARE(ResolveServiceShortcut(request, ShortcutTable::OfOwnServices()), refusal);
    QCOMPARE(request.category, category);
    QCOMPARE(request.service, service);
    ClearOwnServices();
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
