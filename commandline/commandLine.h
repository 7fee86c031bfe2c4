// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a start of the program asks for, read from its command line:
//
//   orvanta [KEYWORD] [--category NAME|N] [--search [--service NAME] [--private]] [--show]
//   orvanta --import FILE... [--category NAME|N] [--show]
//
// A start with none of it is a plain start: a window of its own, as always.
// Every member has a default of its own, so that a request names only what it
// asks for ({.category = 3, .search = true}).
struct CommandLineRequest {
    // Enters the history of the category, as "&New Keyword" enters it;
    // empty when none was given.
    QString keyword{};
    // 1..6 (Pages .. Software), switched to as by its button; 0 keeps the
    // category shown.
    int category = 0;
    // Searches every service of the category, as a double click on the
    // label row does.
    bool search = false;
    // Brings the window to the front, back from the tray.
    bool show = false;
    // Search-service files (OpenSearch descriptions, web shortcuts) to
    // import into the category given, or the one the user is asked for.
    // The start that reads them makes them absolute before handing over.
    QStringList importFiles{};
    // With `search`: only the service of this name in the category (as the
    // desktop's search asks for one); empty for every service.
    QString service{};
    // Opens the search in a private window of the browser.
    bool privateWindow = false;

    bool isEmpty() const { return *this == CommandLineRequest(); }
    friend bool operator==(const CommandLineRequest &, const CommandLineRequest &) = default;
};

// The outcome of reading a command line.
struct CommandLine {
    enum class Outcome {
        Start, // go on with `request`
        Print, // print `text` to standard output and end with code 0 (--help, --version)
        Refuse // print `text`, one line, to standard error and end with code 2
    };
    Outcome outcome = Outcome::Start;
    CommandLineRequest request;
    QString text;

    int exitCode() const { return outcome == Outcome::Refuse ? 2 : 0; }
};

// Reads the arguments (the first is the program's own name). Pure: nothing
// is printed, nothing read from the system.
CommandLine ParseCommandLine(const QStringList &arguments);
// The same on main()'s arguments as the system gives them: an argument that
// is not valid text in the locale's encoding is refused rather than read
// with U+FFFD in place of its bytes.
CommandLine ParseCommandLineBytes(int argc, const char *const *argv);

// A line break or another control character (C0, DEL, C1): a keyword or a
// file name that holds one is refused, and a refusal shows it escaped.
bool IsControlCharacter(QChar c);

// Why a keyword cannot be taken, or empty when it can: a line break would
// split it in the settings file, and no search address wants one; half of a
// character (a lone UTF-16 surrogate, which a hand-over's JSON can carry)
// cannot be saved.
QString KeywordProblem(const QString &keyword);

// Why a file given to --import cannot be imported, or empty when it can: it
// must be there, be a regular file (not a folder, a FIFO or a device) and open
// for reading. Reads the file system; the front asks before handing over, so
// that a start naming a missing file fails where it was typed.
QString ImportFileProblem(const QString &file);

// Why a service name cannot be taken, or empty when it can.
QString ServiceNameProblem(const QString &name);

// The arguments that ask for `request` (without the program's own name):
// ParseCommandLine reads them back into the same request, whatever the
// keyword and names hold.
QStringList RequestArguments(const CommandLineRequest &request);
