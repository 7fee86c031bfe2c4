// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/iniLine.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>

namespace
{

char16_t unitAt(QByteArrayView line, qsizetype i)
{
    return static_cast<unsigned char>(line[i]);
}

char16_t unitAt(QStringView line, qsizetype i)
{
    return line[i].unicode();
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

template <typename View> IniLineShape shapeOf(View line)
{
    IniLineShape shape;
    qsizetype from = 0;
    qsizetype to = line.size();
    while (from < to && isBlank(unitAt(line, from)))
        ++from;
    while (to > from && isBlank(unitAt(line, to - 1)))
        --to;
    const auto trimmed = [&](qsizetype &a, qsizetype &b) {
        while (a < b && isBlank(unitAt(line, a)))
            ++a;
        while (b > a && isBlank(unitAt(line, b - 1)))
            --b;
    };
    if (from == to)
        return shape;
    const char16_t first = unitAt(line, from);
    if (first == u';' || first == u'#') {
        shape.kind = IniLineKind::Comment;
        return shape;
    }
    if (first == u'[') {
        // A line that opens a section name but never closes it names none.
        for (qsizetype i = from + 1; i < to; ++i) {
            if (unitAt(line, i) == u']') {
                shape.kind = IniLineKind::Section;
                shape.nameFrom = from + 1;
                shape.nameTo = i;
                trimmed(shape.nameFrom, shape.nameTo);
                return shape;
            }
        }
        shape.kind = IniLineKind::Other;
        return shape;
    }
    for (qsizetype i = from; i < to; ++i) {
        if (unitAt(line, i) != u'=')
            continue;
        shape.nameFrom = from;
        shape.nameTo = i;
        trimmed(shape.nameFrom, shape.nameTo);
        // "=value" has no key: the profile functions never find it.
        shape.kind = shape.nameFrom == shape.nameTo ? IniLineKind::Other : IniLineKind::Key;
        shape.equals = i;
        shape.valueFrom = i + 1;
        shape.valueTo = to;
        trimmed(shape.valueFrom, shape.valueTo);
        return shape;
    }
    shape.kind = IniLineKind::Other;
    return shape;
}

// Windows-1252 bytes 0x80..0x9F; every other byte is the Latin-1 character of
// the same number. The five bytes the code page leaves undefined keep their
// C1 control, as Windows itself maps them.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr quint32 HashStart = 2166136261u;

quint32 hashStep(quint32 hash, char16_t unit)
{
    return (hash ^ unit) * 16777619u;
}

} // namespace

IniLineShape ShapeOfIniLine(QByteArrayView line)
{
    return shapeOf(line);
}

IniLineShape ShapeOfIniLine(QStringView line)
{
    return shapeOf(line);
}

IniEncoding IniEncodingOf(QByteArrayView file, qsizetype *markSize)
{
    if (file.startsWith("\xFF\xFE")) {
        *markSize = 2;
        return IniEncoding::Utf16LE;
    }
    if (file.startsWith("\xFE\xFF")) {
        *markSize = 2;
        return IniEncoding::Utf16BE;
    }
    *markSize = file.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    return IniEncoding::Bytes;
}

QString DecodeCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] =
            byte >= 0x80 && byte <= 0x9F ? QChar(Cp1252High[byte - 0x80]) : QChar(char16_t(byte));
    }
    return text;
}

QString DecodeIniLine(QByteArrayView raw, IniEncoding encoding)
{
    QString text;
    if (encoding == IniEncoding::Bytes) {
        // Most lines are ASCII without NUL, which every reading gives alike.
        if (std::all_of(raw.begin(), raw.end(), [](char c) {
                const auto byte = static_cast<unsigned char>(c);
                return byte != 0 && byte < 0x80;
            }))
            return QString::fromLatin1(raw);
        // A byte-order mark inside the file is a character of its line (a
        // zero-width no-break space pasted with a keyword): keep it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        text = utf8(raw);
        if (utf8.hasError())
            text = DecodeCp1252(raw);
    } else {
        // Units as stored; a lone surrogate stays as it is.
        const qsizetype units = raw.size() / 2;
        text.resize(units);
        const auto *bytes = reinterpret_cast<const uchar *>(raw.data());
        for (qsizetype i = 0; i < units; ++i)
            text[i] =
                QChar(encoding == IniEncoding::Utf16LE ? qFromLittleEndian<quint16>(bytes + 2 * i)
                                                       : qFromBigEndian<quint16>(bytes + 2 * i));
    }
    text.removeIf([](QChar c) { return c.unicode() == 0; });
    return text;
}

QByteArray EncodeIniText(QStringView text, IniEncoding encoding)
{
    if (encoding == IniEncoding::Bytes)
        return text.toUtf8();
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(bytes.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (encoding == IniEncoding::Utf16LE)
            qToLittleEndian<quint16>(text[i].unicode(), out + 2 * i);
        else
            qToBigEndian<quint16>(text[i].unicode(), out + 2 * i);
    }
    return bytes;
}

namespace
{

// An ASCII unit folds to its lower case.
char16_t FoldedAsciiUnit(char16_t u)
{
    return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
}

// One unit of a folded name: folding never takes a unit from outside ASCII
// into it, and a name folds unit by unit, so names compare and hash without
// being folded into a string first. ASCII, which nearly every name is, folds
// without Unicode's table (asking it was a tenth of loading 300 own services).
char16_t FoldedIniUnit(QChar c)
{
    if (c.unicode() < 0x80)
        return FoldedAsciiUnit(c.unicode());
    const QChar f = c.isSurrogate() ? c : c.toCaseFolded();
    return (f.unicode() < 0x80 ? c : f).unicode();
}

} // namespace

QString FoldedIniName(QStringView name)
{
    QString folded(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i)
        folded[i] = QChar(FoldedIniUnit(name[i]));
    return folded;
}

quint32 IniNameHash(QStringView name)
{
    quint32 hash = HashStart;
    for (const QChar c : name)
        hash = hashStep(hash, FoldedIniUnit(c));
    return hash;
}

quint32 IniAsciiNameHash(QByteArrayView name, bool *ascii)
{
    quint32 hash = HashStart;
    for (const char byte : name) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == 0 || c >= 0x80) {
            *ascii = false;
            return 0;
        }
        hash = hashStep(hash, FoldedAsciiUnit(c));
    }
    *ascii = true;
    return hash;
}

bool SameIniName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (FoldedIniUnit(a[i]) != FoldedIniUnit(b[i]))
            return false;
    return true;
}

QString UnquotedIniValue(QStringView value)
{
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        return value.mid(1, value.size() - 2).toString();
    return value.toString();
}

QString QuotedIniValue(QStringView value)
{
    qsizetype size = 0;
    while (size < value.size() && value[size] != u'\n' && value[size] != u'\r' &&
           value[size].unicode() != 0)
        ++size;
    QString text = value.left(size).toString();
    if (!text.isEmpty()) {
        const auto edge = [](QChar c) { return c == u' ' || c == u'\t' || c == u'"'; };
        if (edge(text.front()) || edge(text.back()))
            text = u'"' + text + u'"';
    }
    return text;
}
