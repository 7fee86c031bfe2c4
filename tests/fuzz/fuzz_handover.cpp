// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input is what a running program reads from a later start: bytes of any
// kind. Reading them must refuse all but a request the command line could
// have given, and a request read must come back the same through its bytes.
// The same input, cut at its NUL bytes, is also read as a command line: what
// it asks for must survive the hand-over whole, and a refusal is one line.
#include "fuzzSupport.h"

#include "commandline/commandLine.h"
#include "commandline/requestMessage.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace
{

QString Seen(const CommandLineRequest &request)
{
    return Shown(request.keyword) + QStringLiteral(" category %1 search %2 show %3")
                                        .arg(request.category)
                                        .arg(request.search)
                                        .arg(request.show);
}

void CheckHandOver(const CommandLineRequest &request)
{
    const QByteArray bytes = EncodeRequest(request);
    FUZZ_CHECK(bytes.size() <= MaxRequestBytes, Seen(request));
    const std::optional<CommandLineRequest> back = DecodeRequest(bytes);
    FUZZ_CHECK(back && *back == request, Seen(request));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    if (const std::optional<CommandLineRequest> request = DecodeRequest(input)) {
        FUZZ_CHECK(input.size() <= MaxRequestBytes, QString::number(input.size()));
        FUZZ_CHECK(request->category >= 0 && request->category <= 6, Seen(*request));
        FUZZ_CHECK(request->keyword.isEmpty() || KeywordProblem(request->keyword).isEmpty(),
                   Seen(*request));
        CheckHandOver(*request);
    }

    QStringList arguments{QStringLiteral("orvanta")};
    for (const QByteArray &argument : input.split('\0'))
        arguments << QString::fromUtf8(argument);
    const CommandLine line = ParseCommandLine(arguments);
    if (line.outcome == CommandLine::Outcome::Start)
        CheckHandOver(line.request);
    else if (line.outcome == CommandLine::Outcome::Refuse)
        FUZZ_CHECK(!line.text.contains(u'\n') && line.exitCode() == 2, Shown(line.text));
    return 0;
}
