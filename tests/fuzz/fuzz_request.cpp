// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input is the browser's own arguments, a NUL byte and a keyword. Every
// search start must carry exactly the browser's own arguments and one
// address, and the address must give back the keyword.
#include "fuzzSupport.h"

#include "catalogue/catalogue.h"
#include "keywords/keywordHistory.h"
#include "launch/browser.h"
#include "launch/launchRequests.h"
#include "platform/desktop/programStarter.h"
#include "platform/desktop/windowsCommandLine.h"
#include "tests/reliability/searchAddress.h"
#include "tests/support/recordedStarts.h"

#include <QByteArray>

#include <cstddef>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nul = input.indexOf('\0');
    const QString args = nul < 0 ? QString() : QString::fromUtf8(input.left(nul));
    const QString keyword = QString::fromUtf8(nul < 0 ? input : input.mid(nul + 1));

    const QStringList ownArguments = SplitWindowsCommandLine(args);
    // Two cases follow the parameter text as the original built it and are
    // left out: own arguments that leave a quote open take the address into
    // their last argument, and a "SEARCH_WORD" among them is the placeholder
    // the keyword replaces.
    if (SplitWindowsCommandLine(args + QStringLiteral(" x")) !=
        ownArguments + QStringList{QStringLiteral("x")})
        return 0;
    if (args.contains(QLatin1String("SEARCH_WORD")))
        return 0;

    const int c = 1 + int(size % CategoryCount);
    ClearKeywordHistory();
    PushKeyword(c, keyword);
    BrowserPath = QStringLiteral("\"/opt/Web Browser/browser\"");
    BrowserArgs = args;

    QList<RecordedStart> starts;
    {
        const auto recorder =
            RecordProgramStarts([&](const QString &program, const QStringList &arguments) {
                starts.append({program, arguments});
            });
        RunSearch(c, 0, 0);
    }

    // The history keeps a keyword on one line: each line break a blank.
    QString kept = keyword;
    kept.replace(QLatin1String("\r\n"), QLatin1String(" "));
    kept.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    FUZZ_CHECK(KeywordTable[c][1] == kept, Shown(KeywordTable[c][1]));

    FUZZ_CHECK(starts.size() == CategoryRowCount[c] - 1, QString::number(starts.size()));
    for (int n = 1; n < CategoryRowCount[c]; ++n) {
        const RecordedStart &start = starts[n - 1];
        FUZZ_CHECK(start.program == QLatin1String("/opt/Web Browser/browser"), start.program);
        FUZZ_CHECK(start.arguments.size() == ownArguments.size() + 1 &&
                       start.arguments.first(ownArguments.size()) == ownArguments,
                   Shown(start.arguments) + QStringLiteral(" own ") + Shown(ownArguments));
        const auto carried =
            KeywordInAddress(QString::fromUtf8(SearchTable[c][n]), start.arguments.last());
        FUZZ_CHECK(carried && *carried == kept,
                   Shown(start.arguments.last()) + QStringLiteral(" keyword ") + Shown(keyword));
    }
    return 0;
}
