// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/commandLine.h"

#include "catalogue/categories.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace
{

using namespace Qt::StringLiterals;

// The longest keyword taken: long enough for any search, short enough that a
// request always fits the bytes a running program reads.
constexpr qsizetype MaxKeywordLength = 4096;
// The longest service name a request names: with the longest keyword, still
// within the bytes a running program reads.
constexpr qsizetype MaxServiceNameLength = 1024;

// The options that make up a request, in the order the help lists them. An
// option reads its values (one per time it was given) into the request, and
// answers why it cannot, or nothing.
struct Option {
    QStringList names;
    QString valueName; // empty: the option takes no value
    // Translated where the help is written, after the program's translation
    // is loaded; %1 and %2 are the category names and their count.
    const char *description;
    QString (*read)(const QStringList &values, CommandLineRequest &request);

    QCommandLineOption parserOption() const
    {
        return valueName.isEmpty() ? QCommandLineOption(names)
                                   : QCommandLineOption(names, QString(), valueName);
    }
};

const Option Options[] = {
    {{u"category"_s},
     u"name|n"_s,
     QT_TRANSLATE_NOOP("CommandLine", "Switch to a category: %1 (any letter case) or 1 to %2."),
     [](const QStringList &values, CommandLineRequest &request) {
         // Two categories ask for two things at once: which one was meant is
         // not for the program to guess.
         if (values.size() > 1)
             return QCoreApplication::translate("CommandLine",
                                                "--category is given more than once");
         request.category = CategoryNamed(values.last());
         if (request.category == 0)
             // One multi-argument call: a "%" in the value given stays as typed.
             return QCoreApplication::translate("CommandLine",
                                                "unknown category '%1'; use %2 or 1 to %3")
                 .arg(values.last(), CategoryNameList(), QString::number(CategoryCount));
         return QString();
     }},
    {{u"search"_s},
     QString(),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Search every service of the category, with the keyword given or else the "
                       "keyword in use (home pages when there is none)."),
     [](const QStringList &, CommandLineRequest &request) {
         request.search = true;
         return QString();
     }},
    {{u"service"_s},
     u"name"_s,
     QT_TRANSLATE_NOOP("CommandLine",
                       "With --search, search only the service of that name in the category (its "
                       "name as its logo or the Services dialog shows it)."),
     [](const QStringList &values, CommandLineRequest &request) {
         request.service = values.last();
         if (const QString problem = ServiceNameProblem(request.service); !problem.isEmpty())
             return problem;
         return QString();
     }},
    {{u"private"_s},
     QString(),
     QT_TRANSLATE_NOOP("CommandLine",
                       "With --search: open the searches in a private window of the browser, "
                       "which keeps no history of them."),
     [](const QStringList &, CommandLineRequest &request) {
         request.privateWindow = true;
         return QString();
     }},
    {{u"show"_s},
     QString(),
     QT_TRANSLATE_NOOP("CommandLine", "Bring the window to the front, back from the tray."),
     [](const QStringList &, CommandLineRequest &request) {
         request.show = true;
         return QString();
     }},
    {{u"import"_s},
     QString(),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Import search services from the files given as arguments (OpenSearch "
                       "descriptions, web-shortcut .desktop files) into the category of "
                       "--category, or the one asked for."),
     [](const QStringList &, CommandLineRequest &) { return QString(); }},
};

const QString ImportName = u"import"_s;

const QCommandLineOption HelpOption(QStringList{u"h"_s, u"help"_s});
const QCommandLineOption VersionOption(u"version"_s);

QString OptionColumn(const QStringList &names, const QString &valueName)
{
    QStringList spelled;
    for (const QString &name : names)
        spelled << (name.size() == 1 ? u"-"_s : u"--"_s) + name;
    QString column = spelled.join(u", "_s);
    if (!valueName.isEmpty())
        column += u" <"_s + valueName + u'>';
    return column;
}

// One option of the help: its names, then its description in a column of
// its own, wrapped to fit 80 columns.
QString HelpRow(const QString &column, const QString &description)
{
    constexpr qsizetype Indent = 24;
    constexpr qsizetype Width = 80;
    QString text = u"  "_s + column.leftJustified(Indent - 3) + u' ';
    qsizetype lineLength = qMax(text.size(), Indent);
    text = text.leftJustified(Indent);
    bool first = true;
    for (const QString &word : description.split(u' ')) {
        if (!first && lineLength + 1 + word.size() > Width) {
            text += u'\n' + QString(Indent, u' ');
            lineLength = Indent;
        } else if (!first) {
            text += u' ';
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
        first = false;
    }
    return text + u'\n';
}

QString HelpText()
{
    QList<std::pair<QString, QString>> rows;
    rows.append({OptionColumn(HelpOption.names(), QString()),
                 QCoreApplication::translate("CommandLine", "Show this help and end.")});
    rows.append({OptionColumn(VersionOption.names(), QString()),
                 QCoreApplication::translate("CommandLine", "Show the version and end.")});
    for (const Option &option : Options) {
        QString description = QCoreApplication::translate("CommandLine", option.description);
        // Only the category's description names the categories.
        if (description.contains(u"%1"_s))
            description = description.arg(CategoryNameList(), QString::number(CategoryCount));
        rows.append({OptionColumn(option.names, option.valueName), description});
    }

    // The option names and their <value> names stay as typed in every
    // language: they are what the user types.
    QString text = QCoreApplication::translate(
                       "CommandLine", "Usage: orvanta [options] [keyword]\n"
                                      "       orvanta --import [--category <name|n>] file...\n") +
                   QCoreApplication::translate(
                       "CommandLine",
                       "Starts one web search on many search services at once.\n"
                       "With options, an Orvanta already running on the same settings takes the\n"
                       "request and comes to the front; no second window opens.\n") +
                   u"\n"_s + QCoreApplication::translate("CommandLine", "Options:") + u'\n';
    for (const auto &[column, description] : rows)
        text += HelpRow(column, description);
    text += u'\n' + QCoreApplication::translate("CommandLine", "Arguments:") + u'\n' +
            HelpRow(QCoreApplication::translate("CommandLine", "keyword"),
                    QCoreApplication::translate("CommandLine",
                                                "Enters the category's keywords, as \"New "
                                                "Keyword\" does, and becomes the keyword in use."));
    return text;
}

// Options QGuiApplication and QApplication would take for themselves, with one
// or two dashes. The program reads its own command line, so that a keyword is
// never one of these; a start that gives one is told so in one line.
const QStringList QtOptions =
    u"style stylesheet platform platformpluginpath platformtheme plugin qmljsdebugger "
    u"qwindowgeometry qwindowicon qwindowtitle reverse session widgetcount testability display "
    u"geometry title name visual ncols cmap im inputstyle nograb dograb sync fn font bg "
    u"background fg foreground btn button"_s.split(u' ');

// The Qt options among the arguments, as given ("-style"), up to a "--".
QStringList QtOptionsGiven(const QStringList &arguments)
{
    QStringList given;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--"_s)
            break;
        if (!argument.startsWith(u'-') || argument.size() < 2)
            continue;
        const qsizetype dashes = argument.startsWith(u"--"_s) ? 2 : 1;
        const QString name = argument.mid(dashes).section(u'=', 0, 0);
        if (QtOptions.contains(name))
            given << argument.section(u'=', 0, 0);
    }
    return given;
}

// The refusal is one line: line breaks and other control characters of the
// arguments it quotes are shown escaped.
CommandLine Refused(const QString &why)
{
    QString line = u"orvanta: "_s;
    for (const QChar c : why) {
        if (c == u'\n')
            line += u"\\n"_s;
        else if (IsControlCharacter(c))
            line += u"\\x%1"_s.arg(uint(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return {CommandLine::Outcome::Refuse, {}, line};
}

} // namespace

QString ImportFileProblem(const QString &file)
{
    const QFileInfo info(file);
    QString why;
    if (!info.exists() && !info.isSymLink())
        why = QCoreApplication::translate("CommandLine", "there is no such file");
    else if (!info.exists())
        why = QCoreApplication::translate("CommandLine", "it is a link to nothing");
    else if (info.isDir())
        why = QCoreApplication::translate("CommandLine", "it is a folder");
    else if (!info.isFile())
        why = QCoreApplication::translate("CommandLine", "it is not a regular file");
    else if (QFile opened(file); !opened.open(QIODevice::ReadOnly))
        why = QCoreApplication::translate("CommandLine", "it cannot be read (%1)")
                  .arg(opened.errorString());
    return why.isEmpty() ? QString()
                         : QCoreApplication::translate("CommandLine", "cannot import '%1': %2")
                               .arg(file, why);
}

bool IsControlCharacter(QChar c)
{
    return c.category() == QChar::Other_Control;
}

QString KeywordProblem(const QString &keyword)
{
    if (keyword.isEmpty())
        return QCoreApplication::translate("CommandLine", "the keyword is empty");
    if (keyword.size() > MaxKeywordLength)
        return QCoreApplication::translate("CommandLine",
                                           "the keyword is longer than %1 characters")
            .arg(MaxKeywordLength);
    if (std::any_of(keyword.begin(), keyword.end(), IsControlCharacter))
        return QCoreApplication::translate(
            "CommandLine", "the keyword may not hold line breaks or other control characters");
    // Half of a UTF-16 pair alone is no character: the settings file, in
    // UTF-8, could keep only a "?" in its place.
    if (!keyword.isValidUtf16())
        return QCoreApplication::translate(
            "CommandLine", "the keyword holds half of a character (a lone surrogate), which "
                           "cannot be saved");
    return QString();
}

QString ServiceNameProblem(const QString &name)
{
    if (name.isEmpty() || name.size() > MaxServiceNameLength ||
        std::any_of(name.begin(), name.end(), IsControlCharacter))
        return QCoreApplication::translate("CommandLine", "no service can be named '%1'").arg(name);
    return QString();
}

CommandLine ParseCommandLineBytes(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        QStringDecoder decoder(QStringConverter::System, QStringConverter::Flag::Stateless);
        arguments << decoder.decode(QByteArrayView(argv[i]));
        // Left to the decoder, such bytes would become U+FFFD in the history
        // and the settings file.
        if (decoder.hasError()) {
            QString shown;
            for (const char byte : QByteArrayView(argv[i]))
                shown += byte >= 0x20 && byte < 0x7F
                             ? QString(QLatin1Char(byte))
                             : u"\\x%1"_s.arg(uint(uchar(byte)), 2, 16, QLatin1Char('0'));
            return Refused(
                QCoreApplication::translate(
                    "CommandLine", "the argument '%1' is not valid text in the locale's encoding")
                    .arg(shown));
        }
    }
    return ParseCommandLine(arguments);
}

CommandLine ParseCommandLine(const QStringList &arguments)
{
    if (arguments.size() <= 1)
        return {};
    if (const QStringList qt = QtOptionsGiven(arguments); !qt.isEmpty())
        return Refused(QCoreApplication::translate("CommandLine", "Qt options are not accepted: %1")
                           .arg(qt.join(u", "_s)));
    QCommandLineParser parser;
    // "-bogus" is one unknown option, not six unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(HelpOption);
    parser.addOption(VersionOption);
    for (const Option &option : Options)
        parser.addOption(option.parserOption());
    if (!parser.parse(arguments))
        return Refused(parser.errorText() + u' ' +
                       QCoreApplication::translate("CommandLine", "See orvanta --help."));
    if (parser.isSet(HelpOption))
        return {CommandLine::Outcome::Print, {}, HelpText()};
    if (parser.isSet(VersionOption))
        return {CommandLine::Outcome::Print, {}, u"orvanta " ORVANTA_VERSION "\n"_s};

    CommandLine line;
    for (const Option &option : Options) {
        if (!parser.isSet(option.names.first()))
            continue;
        const QString problem = option.read(parser.values(option.names.first()), line.request);
        if (!problem.isEmpty())
            return Refused(problem);
    }
    if (!line.request.service.isEmpty() && !line.request.search)
        return Refused(QCoreApplication::translate("CommandLine", "--service goes with --search"));
    // A private window is a way of searching; alone it would ask for nothing.
    if (line.request.privateWindow && !line.request.search)
        return Refused(QCoreApplication::translate("CommandLine", "--private goes with --search"));
    if (parser.isSet(ImportName)) {
        const QStringList files = parser.positionalArguments();
        if (files.isEmpty())
            return Refused(
                QCoreApplication::translate("CommandLine", "--import needs at least one file"));
        if (line.request.search)
            return Refused(QCoreApplication::translate(
                "CommandLine", "--import and --search go in two separate starts"));
        for (const QString &file : files) {
            if (file.isEmpty() || file.size() > MaxKeywordLength ||
                std::any_of(file.begin(), file.end(), IsControlCharacter))
                return Refused(
                    QCoreApplication::translate("CommandLine", "cannot import the file '%1'")
                        .arg(file));
        }
        line.request.importFiles = files;
        return line;
    }
    const QStringList keywords = parser.positionalArguments();
    if (keywords.size() > 1)
        return Refused(QCoreApplication::translate("CommandLine",
                                                   "one keyword only; put a keyword of several "
                                                   "words in quotes: \"%1\"")
                           .arg(keywords.join(u' ')));
    if (keywords.size() == 1) {
        if (const QString problem = KeywordProblem(keywords.first()); !problem.isEmpty())
            return Refused(problem);
        line.request.keyword = keywords.first();
    }
    return line;
}

QStringList RequestArguments(const CommandLineRequest &request)
{
    QStringList arguments;
    // Values joined to their options, and the keyword after "--", so that
    // one beginning with a dash is not read as an option.
    if (request.category != 0)
        arguments << u"--category=%1"_s.arg(request.category);
    if (request.search)
        arguments << u"--search"_s;
    if (!request.service.isEmpty())
        arguments << u"--service="_s + request.service;
    if (request.show)
        arguments << u"--show"_s;
    if (!request.importFiles.isEmpty())
        arguments << u"--import"_s << u"--"_s << request.importFiles;
    else if (!request.keyword.isEmpty())
        arguments << u"--"_s << request.keyword;
    return arguments;
}
