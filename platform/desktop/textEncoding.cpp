// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/textEncoding.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace
{

bool isUtf8(const QString &encoding)
{
    return encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0 ||
           encoding.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
}

bool isPlainName(const QString &encoding)
{
    if (encoding.isEmpty() || encoding.size() > 40)
        return false;
    for (const QChar c : encoding) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                        (u >= '0' && u <= '9') || u == '.' || u == '_' || u == ':' || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

// A converter from UTF-8, closed when it goes.
class Converter
{
public:
    explicit Converter(const QString &encoding)
        : m_cd(iconv_open(encoding.toLatin1().constData(), "UTF-8"))
    {
    }
    ~Converter()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `input`; false at the first character it cannot take,
    // with `input` then pointing at that character.
    bool convert(const char *&input, size_t &left, QByteArray &out)
    {
        char buffer[256];
        while (left > 0) {
            char *to = buffer;
            size_t room = sizeof buffer;
            char *from = const_cast<char *>(input);
            const size_t result = iconv(m_cd, &from, &left, &to, &room);
            input = from;
            out.append(buffer, to - buffer);
            if (result == size_t(-1) && errno != E2BIG)
                return false;
        }
        // Encodings with shift states end in the initial state.
        char *to = buffer;
        size_t room = sizeof buffer;
        iconv(m_cd, nullptr, nullptr, &to, &room);
        out.append(buffer, to - buffer);
        return true;
    }

private:
    iconv_t m_cd;
};

// Length of the UTF-8 sequence that begins with `lead` (1 for a stray byte).
int sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

QString EncodingProblem(const QString &encoding)
{
    if (isPlainName(encoding) && isUtf8(encoding))
        return QString();
    const auto unknown = [&encoding] {
        return QCoreApplication::translate("TextEncoding", "The encoding \"%1\" is not known.")
            .arg(encoding);
    };
    if (!isPlainName(encoding))
        return unknown();
    // Settings with many services name the same few encodings again and
    // again; opening a converter loads its module each time.
    static QSet<QString> known;
    const QString name = encoding.toUpper();
    if (known.contains(name))
        return QString();
    Converter converter(encoding);
    if (!converter.valid())
        return unknown();
    // What an address keeps as it is, and what a character the encoding
    // cannot hold is written with ("&#N;"), must come out as the same bytes.
    // The backslash and the tilde are left out: Japanese encodings may give
    // them the yen sign and the overline.
    static const QByteArray Ascii = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                    "[]^_`abcdefghijklmnopqrstuvwxyz{|}";
    QByteArray converted;
    const char *input = Ascii.constData();
    size_t left = size_t(Ascii.size());
    if (!converter.convert(input, left, converted) || converted != Ascii)
        return QCoreApplication::translate(
                   "TextEncoding", "The encoding \"%1\" does not write letters and digits as "
                                   "ASCII does, which a search address needs.")
            .arg(encoding);
    known.insert(name);
    return QString();
}

bool IsKnownEncoding(const QString &encoding)
{
    return EncodingProblem(encoding).isEmpty();
}

bool HasConverter(const QString &encoding)
{
    return isPlainName(encoding) && (isUtf8(encoding) || Converter(encoding).valid());
}

std::optional<QByteArray> EncodeText(const QString &text, const QString &encoding)
{
    if (!isPlainName(encoding))
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    if (isUtf8(encoding))
        return utf8;
    Converter converter(encoding);
    if (!converter.valid())
        return std::nullopt;
    QByteArray out;
    const char *input = utf8.constData();
    size_t left = size_t(utf8.size());
    while (!converter.convert(input, left, out)) {
        // The character the encoding cannot hold goes as a character reference.
        const int length =
            std::min<int>(sequenceLength(static_cast<unsigned char>(*input)), int(left));
        const QString character = QString::fromUtf8(input, length);
        const uint code = character.isEmpty() ? 0xFFFD : character.toUcs4().value(0, 0xFFFD);
        const QByteArray reference = "&#" + QByteArray::number(code) + ';';
        const char *refInput = reference.constData();
        size_t refLeft = size_t(reference.size());
        if (!converter.convert(refInput, refLeft, out))
            return std::nullopt; // an encoding without ASCII
        input += length;
        left -= size_t(length);
    }
    return out;
}
