// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input is an association's open command. Splitting it into the browser
// and its arguments must account for the command as written, and every
// argument must come back whole through quoting and the starter's splitter.
#include "fuzzSupport.h"

#include "launch/browser.h"
#include "platform/desktop/windowsCommandLine.h"

#include <cstddef>
#include <cstdint>

namespace
{

const QChar Quote = u'"';
const QChar Blank = u' ';

void CheckSplit(const QString &command, const BrowserCommand &split)
{
    const auto seen = [&] {
        return Shown(command) + QStringLiteral(" -> ") + Shown(split.path) + QStringLiteral(" + ") +
               Shown(split.args);
    };
    if (!command.contains(Quote)) {
        // Everything up to the first blank is the program, everything after it
        // its arguments; nothing is lost or added.
        if (command.contains(Blank))
            FUZZ_CHECK(split.path + Blank + split.args == command, seen());
        else
            FUZZ_CHECK(split.path == command && split.args.isEmpty(), seen());
        FUZZ_CHECK(!split.path.contains(Blank), seen());
        return;
    }
    // The program is the text after the first character up to the next
    // quote, given back in quotes; the arguments follow the first blank after it.
    FUZZ_CHECK(split.path.size() >= 2 && split.path.startsWith(Quote) && split.path.endsWith(Quote),
               seen());
    const QString inner = split.path.mid(1, split.path.size() - 2);
    FUZZ_CHECK(!inner.contains(Quote), seen());
    FUZZ_CHECK(command.mid(1).startsWith(inner), seen());
    FUZZ_CHECK(command.endsWith(split.args), seen());
    if (!split.args.isEmpty()) {
        const qsizetype argsAt = command.size() - split.args.size();
        FUZZ_CHECK(argsAt >= 1 && command[argsAt - 1] == Blank, seen());
        // The blank before the arguments is the first one after the program.
        const qsizetype programEnd = command.indexOf(Quote, 1) + 1;
        FUZZ_CHECK(command.indexOf(Blank, programEnd) == argsAt - 1, seen());
    }
}

void CheckQuoting(const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &argument : arguments) {
        const QString q = QuoteWindowsArgument(argument);
        const QStringList back = SplitWindowsCommandLine(q);
        FUZZ_CHECK(back == QStringList{argument}, Shown(argument) + QStringLiteral(" quoted ") +
                                                      Shown(q) + QStringLiteral(" -> ") +
                                                      Shown(back));
        quoted << q;
    }
    // Joined with blanks, the quoted arguments give back the same list.
    const QStringList back = SplitWindowsCommandLine(quoted.join(Blank));
    FUZZ_CHECK(back == arguments, Shown(arguments) + QStringLiteral(" -> ") + Shown(back));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString command =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const BrowserCommand split = SplitBrowserCommand(command);
    CheckSplit(command, split);

    const QStringList arguments = SplitWindowsCommandLine(split.args);
    for (const QString &argument : arguments)
        FUZZ_CHECK(!argument.contains(Blank) || split.args.contains(Quote), Shown(split.args));
    CheckQuoting(arguments);
    // Any text at all, taken as one argument.
    CheckQuoting({command});
    return 0;
}
