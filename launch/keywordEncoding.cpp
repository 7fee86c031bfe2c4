#include "launch/keywordEncoding.h"

QString EncodeKeyword(const QString &keyword)
{
    static const char Hex[] = "0123456789ABCDEF";
    const QByteArray bytes = keyword.toUtf8();
    QString encoded;
    encoded.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += QLatin1Char(char(c));
        } else if (c == ' ') {
            encoded += QLatin1Char('+');
        } else {
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(Hex[c >> 4]);
            encoded += QLatin1Char(Hex[c & 0x0F]);
        }
    }
    return encoded;
}
