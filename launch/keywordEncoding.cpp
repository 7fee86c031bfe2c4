// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/keywordEncoding.h"

#include "platform/desktop/textEncoding.h"

namespace
{

QString percentEncoded(const QByteArray &bytes, bool blankAsPlus = true)
{
    static const char Hex[] = "0123456789ABCDEF";
    QString encoded;
    encoded.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += QLatin1Char(char(c));
        } else if (c == ' ' && blankAsPlus) {
            encoded += QLatin1Char('+');
        } else {
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(Hex[c >> 4]);
            encoded += QLatin1Char(Hex[c & 0x0F]);
        }
    }
    return encoded;
}

} // namespace

QString EncodeKeyword(const QString &keyword)
{
    return percentEncoded(keyword.toUtf8());
}

QString EncodeKeyword(const QString &keyword, const QString &encoding)
{
    return percentEncoded(EncodeText(keyword, encoding).value_or(keyword.toUtf8()));
}

QString EncodeKeyword(const QString &keyword, const QString &encoding, bool inQuery)
{
    return percentEncoded(EncodeText(keyword, encoding).value_or(keyword.toUtf8()), inQuery);
}
