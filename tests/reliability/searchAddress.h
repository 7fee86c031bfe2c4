// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

// The keyword a search address carries, read back the way a search service
// reads its query: the text between the template's parts before and after
// "SEARCH_WORD", with "+" taken for a blank and %XX escapes decoded as UTF-8.
// Nothing when the address does not fit the template, or when the keyword part
// holds anything but unreserved characters, "+" and %XX escapes: such a
// character could split the browser's arguments or cut the query.
inline std::optional<QString> KeywordInAddress(const QString &searchTemplate,
                                               const QString &address)
{
    static const QLatin1String Placeholder("SEARCH_WORD");
    const qsizetype at = searchTemplate.indexOf(Placeholder);
    if (at < 0)
        return std::nullopt;
    const QString before = searchTemplate.left(at);
    const QString after = searchTemplate.mid(at + Placeholder.size());
    if (address.size() < before.size() + after.size() || !address.startsWith(before) ||
        !address.endsWith(after))
        return std::nullopt;
    const QString encoded =
        address.mid(before.size(), address.size() - before.size() - after.size());
    const auto isHex = [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); };
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const QChar c = encoded[i];
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
            c == u'-' || c == u'.' || c == u'_' || c == u'~' || c == u'+')
            continue;
        if (c == u'%' && i + 2 < encoded.size() && isHex(encoded[i + 1]) && isHex(encoded[i + 2])) {
            i += 2;
            continue;
        }
        return std::nullopt;
    }
    QByteArray bytes = encoded.toLatin1();
    bytes.replace('+', ' ');
    // A keyword may begin with a byte-order mark, which a plain UTF-8
    // decoding would drop.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return QString(utf8(QByteArray::fromPercentEncoding(bytes)));
}
