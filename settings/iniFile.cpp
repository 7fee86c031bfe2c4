// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/iniFile.h"

#include "platform/error.h"
#include "settings/fileAccess.h"

#include <QCoreApplication>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <optional>

namespace
{

std::optional<quint32> digitsValue(QStringView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<quint32>(value);
}

} // namespace

IniFile::IniFile(const QString &path, const QString &startingFile)
    : m_path(path), m_startingFile(startingFile)
{
}

IniFile::~IniFile() = default;

void IniFile::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    FileContents contents = ReadRegularFile(m_path);
    if (contents.state == FileContents::State::Missing && !m_startingFile.isEmpty()) {
        contents = ReadRegularFile(m_startingFile);
        // Nothing of the starting file can be kept: the settings start empty.
        if (contents.state != FileContents::State::Read)
            contents = FileContents();
    }
    // Neither read nor replaced: what stands there is not the program's to
    // overwrite.
    m_unusable = contents.state == FileContents::State::Unreadable;
    m_text = std::move(contents.bytes);
    m_encoding = IniEncodingOf(m_text, &m_markSize);
    splitLines();
    m_fileLines = m_lines.size();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        shapeLine(m_lines[i]);
        if (m_lines[i].kind == IniLineKind::Section)
            m_headers.append(i);
    }
}

// Lines end at LF, CR LF or CR; the last one may have no end.
void IniFile::splitLines()
{
    const qsizetype unit = m_encoding == IniEncoding::Bytes ? 1 : 2;
    const auto *bytes = reinterpret_cast<const uchar *>(m_text.constData());
    const qsizetype size = m_text.size() - (m_text.size() - m_markSize) % unit;
    const auto at = [&](qsizetype i) -> char16_t {
        if (unit == 1)
            return bytes[i];
        return m_encoding == IniEncoding::Utf16LE ? char16_t(bytes[i] | bytes[i + 1] << 8)
                                                  : char16_t(bytes[i] << 8 | bytes[i + 1]);
    };
    bool endSeen = false;
    qsizetype start = m_markSize;
    qsizetype i = m_markSize;
    while (i < size) {
        if (unit == 1) {
            // The next line end, found by memchr: the common case of a big
            // file, in a fraction of the time a loop over its bytes takes.
            const void *lf = std::memchr(bytes + i, '\n', size_t(size - i));
            const qsizetype lfAt = lf ? static_cast<const uchar *>(lf) - bytes : size;
            const void *cr = std::memchr(bytes + i, '\r', size_t(lfAt - i));
            i = cr ? static_cast<const uchar *>(cr) - bytes : lfAt;
            if (i >= size)
                break;
        }
        const char16_t c = at(i);
        if (c != u'\n' && c != u'\r') {
            i += unit;
            continue;
        }
        Line line;
        line.start = start;
        line.size = i - start;
        if (c == u'\n') {
            line.end = End::LF;
        } else if (i + unit < size && at(i + unit) == u'\n') {
            line.end = End::CRLF;
            i += unit;
        } else {
            line.end = End::CR;
        }
        i += unit;
        if (!endSeen)
            m_lineEnd = line.end;
        endSeen = true;
        m_lines.append(line);
        start = i;
    }
    if (start < size) {
        Line line;
        line.start = start;
        line.size = size - start;
        m_lines.append(line);
    }
    // An odd byte at the end of a UTF-16 file is no character; it stays the
    // file's last byte, after any new lines, which keep their units whole.
    m_oddByte = size < m_text.size();
}

void IniFile::shapeLine(Line &line)
{
    const QByteArrayView raw = rawText(line);
    if (m_encoding == IniEncoding::Bytes && !raw.contains('\0')) {
        // The common case, without decoding: names of plain ASCII.
        const IniLineShape shape = ShapeOfIniLine(raw);
        line.kind = shape.kind;
        if (shape.kind != IniLineKind::Section && shape.kind != IniLineKind::Key)
            return;
        bool ascii = false;
        line.nameHash =
            IniAsciiNameHash(raw.sliced(shape.nameFrom, shape.nameTo - shape.nameFrom), &ascii);
        if (ascii)
            return;
    }
    const QString decoded = DecodeIniLine(raw, m_encoding);
    const IniLineShape shape = ShapeOfIniLine(decoded);
    line.kind = shape.kind;
    line.nameHash =
        IniNameHash(QStringView(decoded).sliced(shape.nameFrom, shape.nameTo - shape.nameFrom));
}

QByteArrayView IniFile::rawText(const Line &line) const
{
    const QByteArray &from = line.ownText ? m_added : m_text;
    return QByteArrayView(from.constData() + line.start, line.size);
}

QString IniFile::text(qsizetype line) const
{
    return DecodeIniLine(rawText(m_lines[line]), m_encoding);
}

void IniFile::linkSection(qsizetype headerIndex, const QString &folded)
{
    m_nextOfName.resize(m_headers.size(), -1);
    NameChain &chain = m_sectionsByName[folded];
    if (chain.first < 0)
        chain.first = headerIndex;
    else
        m_nextOfName[chain.last] = headerIndex;
    chain.last = headerIndex;
}

void IniFile::indexSections()
{
    if (m_indexed)
        return;
    m_indexed = true;
    m_sectionsByName.reserve(m_headers.size());
    for (qsizetype k = 0; k < m_headers.size(); ++k) {
        const QString t = text(m_headers[k]);
        linkSection(k, FoldedIniName(IniLineName(t, ShapeOfIniLine(t))));
    }
}

qsizetype IniFile::findSection(const QString &section)
{
    load();
    indexSections();
    // Erasing a section takes its name's chain away: the first one left is
    // the first of the name.
    return m_sectionsByName.value(FoldedIniName(section)).first;
}

qsizetype IniFile::sectionEnd(qsizetype headerIndex) const
{
    const qsizetype header = m_headers[headerIndex];
    if (header >= m_fileLines)
        return header + 1;
    const qsizetype next = headerIndex + 1;
    return next < m_headers.size() && m_headers[next] < m_fileLines ? m_headers[next] : m_fileLines;
}

qsizetype IniFile::findKey(qsizetype headerIndex, const QString &key) const
{
    const quint32 hash = IniNameHash(key);
    qsizetype found = -1;
    forEachSectionLine(headerIndex, [&](qsizetype i) {
        const Line &line = m_lines[i];
        if (line.kind != IniLineKind::Key || line.nameHash != hash)
            return true;
        const QString t = text(i);
        if (!SameIniName(IniLineName(t, ShapeOfIniLine(t)), key))
            return true;
        found = i;
        return false;
    });
    return found;
}

// Each key's value from the first line of its name; a key not found keeps the
// value it has. A line's text is decoded once, for its name and its value.
void IniFile::readValues(qsizetype headerIndex, std::span<const QString> keys,
                         std::span<QString> values) const
{
    constexpr qsizetype Usual = 8;
    QVarLengthArray<quint32, Usual> hashes;
    QVarLengthArray<bool, Usual> found;
    for (const QString &key : keys) {
        hashes.append(IniNameHash(key));
        found.append(false);
    }
    qsizetype left = qsizetype(keys.size());
    forEachSectionLine(headerIndex, [&](qsizetype i) {
        const Line &line = m_lines[i];
        if (line.kind != IniLineKind::Key)
            return true;
        bool decoded = false;
        QString t;
        IniLineShape shape;
        for (qsizetype j = 0; j < hashes.size(); ++j) {
            if (found[j] || hashes[j] != line.nameHash)
                continue;
            if (!decoded) {
                decoded = true;
                t = text(i);
                shape = ShapeOfIniLine(t);
            }
            if (!SameIniName(IniLineName(t, shape), keys[j]))
                continue;
            found[j] = true;
            --left;
            values[j] = UnquotedIniValue(
                QStringView(t).sliced(shape.valueFrom, shape.valueTo - shape.valueFrom));
        }
        return left > 0;
    });
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue)
{
    QString value = defaultValue;
    if (const qsizetype k = findSection(section); k >= 0)
        readValues(k, {&key, 1}, {&value, 1});
    return value;
}

QStringList IniFile::ReadStrings(const QString &section, const QStringList &keys,
                                 const QStringList &defaultValues)
{
    Q_ASSERT(keys.size() == defaultValues.size());
    QStringList values = defaultValues;
    if (const qsizetype k = findSection(section); k >= 0)
        readValues(k, {keys.constData(), size_t(keys.size())},
                   {values.data(), size_t(values.size())});
    return values;
}

int IniFile::ReadInteger(const QString &section, const QString &key, int defaultValue)
{
    const QString text = ReadString(section, key, QString());
    return IniTextToInteger(text, defaultValue);
}

QStringList IniFile::ReadSections()
{
    load();
    indexSections();
    // A section that one of its name links to comes after that one: the
    // names of the others are the names of the file.
    QList<bool> follows(m_headers.size(), false);
    for (const qsizetype next : std::as_const(m_nextOfName))
        if (next >= 0)
            follows[next] = true;
    QStringList names;
    for (qsizetype k = 0; k < m_headers.size(); ++k) {
        const qsizetype header = m_headers[k];
        if (m_lines[header].removed || follows[k])
            continue;
        const QString t = text(header);
        names.append(IniLineName(t, ShapeOfIniLine(t)).toString());
    }
    return names;
}

QStringList IniFile::ReadSection(const QString &section)
{
    const qsizetype k = findSection(section);
    QStringList names;
    if (k < 0)
        return names;
    QSet<QString> seen;
    forEachSectionLine(k, [&](qsizetype i) {
        if (m_lines[i].kind != IniLineKind::Key)
            return true;
        const QString t = text(i);
        const QString name = IniLineName(t, ShapeOfIniLine(t)).toString();
        if (!seen.contains(FoldedIniName(name))) {
            seen.insert(FoldedIniName(name));
            names.append(name);
        }
        return true;
    });
    return names;
}

int IniTextToInteger(const QString &text, int defaultValue)
{
    const QStringView t(text);
    std::optional<quint32> value;
    // Hexadecimal values cover all 32 bits: above 0x7FFFFFFF they read as the
    // negative number of the same bits ("$FFFFFFFF" is -1). No sign goes with
    // them.
    if (t.size() > 2 && (t.startsWith(u"0x") || t.startsWith(u"0X")))
        value = digitsValue(t.mid(2), 16);
    else if (!t.isEmpty() && (t[0] == u'$' || t[0] == u'x' || t[0] == u'X'))
        value = digitsValue(t.mid(1), 16);
    else {
        const bool negative = t.startsWith(u'-');
        const QStringView digits = negative || t.startsWith(u'+') ? t.mid(1) : t;
        const std::optional<quint32> magnitude = digitsValue(digits, 10);
        if (!magnitude || *magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu))
            return defaultValue;
        return negative ? static_cast<int>(-static_cast<qint64>(*magnitude))
                        : static_cast<int>(*magnitude);
    }
    return value ? static_cast<int>(*value) : defaultValue;
}
