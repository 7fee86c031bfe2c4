// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Character-set labels as other programs write them, read the way the program
// that wrote them reads them, and turned into the name this program keeps
// (one the converter of textEncoding.h knows: "UTF-8", "windows-1251",
// "ISO-8859-15", "Shift_JIS" ...).

enum class LabelRules {
    // The Encoding Standard of the web (Firefox, and OpenSearch descriptions,
    // which browsers read): ASCII blanks around the label are dropped, letter
    // case does not count, and only the standard's labels name a character
    // set. "ISO-8859-1", "latin1" and "ascii" mean windows-1252 there, as
    // every browser reads them.
    Web,
    // ICU's converter names (KDE's web shortcuts through Qt, Chromium's
    // input encodings): letter case, blanks, "-" and "_" do not count, so
    // "cp 1251", "CP1251" and "windows-1251" are one character set, and
    // "ISO-8859-1" is Latin-1 itself.
    Icu,
};

// The kept name of the character set `label` names under `rules`; nothing
// when it names none (or one that no search address can be sent in).
std::optional<QString> EncodingForLabel(const QString &label, LabelRules rules);
