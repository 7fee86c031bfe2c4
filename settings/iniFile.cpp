#include "settings/iniFile.h"

#include "platform/desktop/error.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>
#include <string>

// The packaged header's default converter is missing: keep SimpleIni on plain
// bytes (the text handed over is always UTF-8). The header holds its own
// implementation, compiled only where SI_IMPLEMENTATION is defined.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

// Notes on the text dialect, as SimpleIni reads and writes it:
// - "key=value", no blanks around "="; blanks around an unquoted value are
//   dropped when reading, and one enclosing pair of double quotes is removed.
// - Lines end in LF when written; LF, CRLF and CR are read.
// - The file is written as UTF-8; one that is not valid UTF-8 is read as
//   Windows-1252, the code page such files were usually written in.

namespace
{

// Windows-1252 bytes 0x80..0x9F; every other byte is the Latin-1 character of
// the same number. The five bytes the code page leaves undefined keep their
// C1 control, as Windows itself maps them.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeCp1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] =
            byte >= 0x80 && byte <= 0x9F ? QChar(Cp1252High[byte - 0x80]) : QChar(char16_t(byte));
    }
    return text;
}

QString decodeFileText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text; // a leading byte-order mark is dropped by the decoder
    return decodeCp1252(bytes);
}

bool isBlankLine(const QByteArray &line)
{
    return line.trimmed().isEmpty();
}

bool isCommentLine(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    return text.startsWith(';') || text.startsWith('#');
}

QByteArray quotedForSimpleIni(const QString &value)
{
    // A line break would end the line in the file and turn the rest into
    // lines of their own: the value is kept up to the first one. SimpleIni
    // takes the value as a C string, which a NUL ends: cut there as well, so
    // that the quoting below sees the text actually written.
    QString text = value;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || text[i] == u'\r' || text[i] == QChar(0)) {
            text.truncate(i);
            break;
        }
    }
    // SimpleIni drops the blanks around a value and one enclosing pair of
    // quotes when reading. One more pair around every value that begins or
    // ends with either makes those values come back exactly.
    if (!text.isEmpty()) {
        const auto edge = [](QChar c) { return c == u' ' || c == u'\t' || c == u'"'; };
        if (edge(text.front()) || edge(text.back()))
            text = u'"' + text + u'"';
    }
    return text.toUtf8();
}

// A value's text. QString::fromUtf8 would drop a byte-order mark at its
// start, which inside a file is a character of the value (a zero-width
// no-break space pasted with a keyword).
QString valueText(const char *value)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(value));
}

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

struct IniFile::Data {
    CSimpleIniA ini{true, false, false};
    // Comment lines after the last entry. SimpleIni keeps a comment only with
    // the section or key that follows it, so these are kept here.
    QByteArray tail;
    // The file held nothing but comments: they stay before what is written.
    bool tailLeads = false;
};

IniFile::IniFile(const QString &path) : m_path(path) {}

IniFile::~IniFile() = default;

IniFile::Data &IniFile::data()
{
    if (m_data)
        return *m_data;
    m_data = std::make_unique<Data>();
    Data &d = *m_data;
    d.ini.SetSpaces(false);
    d.ini.SetQuotes(true);

    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return d; // a missing or unreadable file reads as empty

    QByteArray text = decodeFileText(file.readAll()).toUtf8();
    // SimpleIni stops reading at the first NUL: a stray one (a file cut short
    // by a crash can hold a run of them) would hide every line after it, and
    // the next save would drop those keywords for good.
    text.removeIf([](char c) { return c == '\0'; });
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QList<QByteArray> lines = text.split('\n');

    qsizetype tailStart = lines.size();
    while (tailStart > 0 &&
           (isBlankLine(lines[tailStart - 1]) || isCommentLine(lines[tailStart - 1])))
        --tailStart;
    qsizetype firstComment = tailStart;
    while (firstComment < lines.size() && !isCommentLine(lines[firstComment]))
        ++firstComment;
    qsizetype lastComment = lines.size();
    while (lastComment > firstComment && !isCommentLine(lines[lastComment - 1]))
        --lastComment;
    if (firstComment < lastComment) {
        d.tail = lines.mid(firstComment, lastComment - firstComment).join('\n') + '\n';
        d.tailLeads = tailStart == 0;
        lines.resize(tailStart);
    }
    // SimpleIni skips a section line that lacks its "]", but files the keys
    // after it under a name made of that line and the next ones, and writes
    // that name back as a header broken over several lines. Such a line names
    // no section: leave it out, as SimpleIni means to. A byte-order mark
    // counts as a blank here: SimpleIni skips one at the start of its text,
    // which may be the start of any line once the lines before are gone.
    lines.removeIf([](const QByteArray &line) {
        qsizetype i = 0;
        while (i < line.size()) {
            if (line[i] == ' ' || line[i] == '\t')
                ++i;
            else if (line.mid(i, 3) == "\xEF\xBB\xBF")
                i += 3;
            else
                break;
        }
        return i < line.size() && line[i] == '[' && !line.contains(']');
    });
    const QByteArray head = lines.join('\n');
    d.ini.LoadData(head.constData(), static_cast<size_t>(head.size()));
    return d;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue)
{
    const char *value =
        data().ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    return value ? valueText(value) : defaultValue;
}

int IniFile::ReadInteger(const QString &section, const QString &key, int defaultValue)
{
    const char *value =
        data().ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    return value ? IniTextToInteger(QString::fromUtf8(value), defaultValue) : defaultValue;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    // A new section or key goes after the existing ones.
    data().ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(),
                        quotedForSimpleIni(value).constData());
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

QStringList IniFile::ReadSections()
{
    CSimpleIniA::TNamesDepend names;
    data().ini.GetAllSections(names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList sections;
    for (const auto &name : names)
        sections << QString::fromUtf8(name.pItem);
    return sections;
}

QStringList IniFile::ReadSection(const QString &section)
{
    CSimpleIniA::TNamesDepend names;
    data().ini.GetAllKeys(section.toUtf8().constData(), names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList keys;
    for (const auto &name : names)
        keys << QString::fromUtf8(name.pItem);
    return keys;
}

void IniFile::EraseSection(const QString &section)
{
    data().ini.Delete(section.toUtf8().constData(), nullptr);
}

void IniFile::DeleteKey(const QString &section, const QString &key)
{
    data().ini.Delete(section.toUtf8().constData(), key.toUtf8().constData());
}

void IniFile::UpdateFile()
{
    Data &d = data();
    std::string body;
    if (d.ini.Save(body, false) < 0)
        throw AppError(QStringLiteral("Unable to write to %1").arg(m_path));

    QByteArray text;
    if (d.tailLeads) {
        text = d.tail;
        if (!body.empty())
            text += '\n' + QByteArray::fromStdString(body);
    } else {
        text = QByteArray::fromStdString(body);
        if (!d.tail.isEmpty())
            text += (text.isEmpty() ? QByteArray() : QByteArrayLiteral("\n")) + d.tail;
    }

    // The settings file holds the user's keywords. Writing it in place would
    // leave it cut short if the program crashed or the disk filled up half
    // way; a temporary file renamed over the old one leaves either the old or
    // the new file, never a broken one.
    // commit() does not notice a failure of the last buffered write, hence
    // the flush of its own. An uncommitted QSaveFile removes its temporary.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush() ||
        !file.commit())
        throw AppError(QStringLiteral("Unable to write to %1").arg(m_path));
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
