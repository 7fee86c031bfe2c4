// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input is a settings file. Loading it must leave every category's keyword
// in use at a real slot or none, searches must carry only that keyword, saving
// must keep every line that is not the program's byte for byte and in its
// order (the own services' sections too, as nothing of them changed), and what
// is saved must load back as the same state.
#include "fuzzSupport.h"

#include "catalogue/catalogue.h"
#include "catalogue/ownServices.h"
#include "keywords/keywordHistory.h"
#include "launch/browser.h"
#include "launch/launchRequests.h"
#include "platform/error.h"
#include "platform/desktop/programStarter.h"
#include "settings/settings.h"
#include "tests/reliability/iniText.h"
#include "tests/reliability/searchAddress.h"
#include "tests/reliability/settingsState.h"

#include <QFile>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace
{

// No file can put this into a slot: reading cuts values at line breaks.
const QString Marker = QStringLiteral("outside\nthe slots");

void WriteInput(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
    FUZZ_CHECK(written, path);
}

// Every search of category c carries the keyword of the slot in use, or none.
// Slot 0 of every category, and so the place just past slot 9 of the one
// before, holds the marker: reading any slot but 1..9 shows.
void CheckSearches(int c)
{
    const int slot = KeywordSlotInUse(c);
    FUZZ_CHECK(slot >= 0 && slot <= KeywordSlots, QString::number(slot));
    FUZZ_CHECK(slot == (DefaultKeyword[c] >= 1 && DefaultKeyword[c] <= 9 ? DefaultKeyword[c] : 0),
               QString::number(DefaultKeyword[c]));
    const QString expected = slot == 0 ? QString() : KeywordTable[c][slot];

    QStringList addresses;
    {
        const auto recorder =
            RecordProgramStarts([&](const QString &, const QStringList &arguments) {
                FUZZ_CHECK(arguments.size() == 1, Shown(arguments));
                addresses << arguments.first();
            });
        RunSearch(c, 0, 0);
    }

    // One search per built-in row the category shows, those not hidden, in
    // catalogue order; then those of the user's own services that have a
    // search address, made in their own encodings.
    int builtIns = 0;
    while (builtIns + 1 < ServiceRowCount(c) && ServiceRowAt(c, builtIns + 1).builtInRow > 0)
        ++builtIns;
    FUZZ_CHECK(addresses.size() >= builtIns && addresses.size() <= ServiceRowCount(c) - 1,
               Shown(addresses));
    for (int n = 1; n <= builtIns; ++n) {
        const auto keyword = KeywordInAddress(
            QString::fromUtf8(SearchTable[c][ServiceRowAt(c, n).builtInRow]), addresses[n - 1]);
        FUZZ_CHECK(keyword && *keyword == expected,
                   Shown(addresses[n - 1]) + QStringLiteral(" expected ") + Shown(expected));
    }
}

// A value is kept up to its first line break (the keyword history has made
// them blanks already); a NUL ends it as well, as the profile functions hand
// values over as C strings.
QString AsSaved(const QString &value)
{
    for (qsizetype i = 0; i < value.size(); ++i)
        if (value[i] == u'\n' || value[i] == u'\r' || value[i] == QChar(0))
            return value.left(i);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = FuzzFolder() + QStringLiteral("/orvanta.ini");
    WriteInput(path, data, size);

    ClearKeywordHistory();
    BannerOn = size % 2 == 0; // loading must set it either way
    LoadSettingsFrom(path);

    BrowserPath = QStringLiteral("browser");
    BrowserArgs.clear();
    for (int n = 0; n <= KeywordSlots; ++n)
        KeywordTable[0][n] = Marker;
    for (int c = 1; c <= CategoryCount; ++c)
        KeywordTable[c][0] = Marker;
    for (int c = 1; c <= CategoryCount; ++c)
        CheckSearches(c);

    // The whole input typed as a keyword as well: whatever the user gives
    // must survive saving, up to its first line break.
    PushKeyword(1 + int(size % CategoryCount),
                QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    SettingsState expected = CurrentSettingsState();
    for (QString &keyword : expected.keywords)
        keyword = AsSaved(keyword);

    try {
        SaveSettingsTo(path);
    } catch (const AppError &error) {
        FUZZ_CHECK(false, error.message());
    }
    QFile saved(path);
    FUZZ_CHECK(saved.open(QIODevice::ReadOnly), path);
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray output = saved.readAll();
    const QStringList before = OtherLines(input);
    const QStringList after = OtherLines(output);
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        FUZZ_CHECK(before.value(i) == after.value(i),
                   QStringLiteral("line %1: ").arg(i) + Shown(after.value(i)) +
                       QStringLiteral(" expected ") + Shown(before.value(i)));
    FUZZ_CHECK(output.startsWith("\xFF\xFE") == input.startsWith("\xFF\xFE") &&
                   output.startsWith("\xFE\xFF") == input.startsWith("\xFE\xFF") &&
                   output.startsWith("\xEF\xBB\xBF") == input.startsWith("\xEF\xBB\xBF"),
               QStringLiteral("encoding"));

    ClearKeywordHistory();
    BannerOn = !expected.banner;
    LoadSettingsFrom(path);
    const SettingsState loaded = CurrentSettingsState();
    for (int i = 0; i < expected.keywords.size(); ++i)
        FUZZ_CHECK(loaded.keywords[i] == expected.keywords[i],
                   QStringLiteral("slot %1: ").arg(i) + Shown(loaded.keywords[i]) +
                       QStringLiteral(" expected ") + Shown(expected.keywords[i]));
    FUZZ_CHECK(loaded.defaults == expected.defaults, QString());
    FUZZ_CHECK(loaded.banner == expected.banner, QString());
    return 0;
}
