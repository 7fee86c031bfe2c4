// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/encodingLabels.h"

#include "platform/desktop/textEncoding.h"

#include <QHash>

#include <algorithm>

namespace
{

struct Labels {
    const char *name; // the kept name, one the converter knows
    const char *labels;
};

// The Encoding Standard's labels (encoding.spec.whatwg.org), by the name this
// program keeps for each encoding. UTF-16 forms are submitted as UTF-8, as a
// browser does; the "replacement" labels name nothing a form can be sent in.
const Labels WebLabels[] = {
    {"UTF-8", "unicode-1-1-utf-8 unicode11utf8 unicode20utf8 utf-8 utf8 x-unicode20utf8 "
              "unicodefffe utf-16be csunicode iso-10646-ucs-2 ucs-2 unicode unicodefeff utf-16 "
              "utf-16le"},
    {"IBM866", "866 cp866 csibm866 ibm866"},
    {"ISO-8859-2", "csisolatin2 iso-8859-2 iso-ir-101 iso8859-2 iso88592 iso_8859-2 "
                   "iso_8859-2:1987 l2 latin2"},
    {"ISO-8859-3", "csisolatin3 iso-8859-3 iso-ir-109 iso8859-3 iso88593 iso_8859-3 "
                   "iso_8859-3:1988 l3 latin3"},
    {"ISO-8859-4", "csisolatin4 iso-8859-4 iso-ir-110 iso8859-4 iso88594 iso_8859-4 "
                   "iso_8859-4:1988 l4 latin4"},
    {"ISO-8859-5", "csisolatincyrillic cyrillic iso-8859-5 iso-ir-144 iso8859-5 iso88595 "
                   "iso_8859-5 iso_8859-5:1988"},
    {"ISO-8859-6", "arabic asmo-708 csiso88596e csiso88596i csisolatinarabic ecma-114 iso-8859-6 "
                   "iso-8859-6-e iso-8859-6-i iso-ir-127 iso8859-6 iso88596 iso_8859-6 "
                   "iso_8859-6:1987"},
    {"ISO-8859-7", "csisolatingreek ecma-118 elot_928 greek greek8 iso-8859-7 iso-ir-126 "
                   "iso8859-7 iso88597 iso_8859-7 iso_8859-7:1987 sun_eu_greek"},
    {"ISO-8859-8", "csiso88598e csisolatinhebrew hebrew iso-8859-8 iso-8859-8-e iso-ir-138 "
                   "iso8859-8 iso88598 iso_8859-8 iso_8859-8:1988 visual csiso88598i "
                   "iso-8859-8-i logical"},
    {"ISO-8859-10", "csisolatin6 iso-8859-10 iso-ir-157 iso8859-10 iso885910 l6 latin6"},
    {"ISO-8859-13", "iso-8859-13 iso8859-13 iso885913"},
    {"ISO-8859-14", "iso-8859-14 iso8859-14 iso885914"},
    {"ISO-8859-15", "csisolatin9 iso-8859-15 iso8859-15 iso885915 iso_8859-15 l9"},
    {"ISO-8859-16", "iso-8859-16"},
    {"KOI8-R", "cskoi8r koi koi8 koi8-r koi8_r"},
    {"KOI8-U", "koi8-ru koi8-u"},
    {"macintosh", "csmacintosh mac macintosh x-mac-roman"},
    {"windows-874", "dos-874 iso-8859-11 iso8859-11 iso885911 tis-620 windows-874"},
    {"windows-1250", "cp1250 windows-1250 x-cp1250"},
    {"windows-1251", "cp1251 windows-1251 x-cp1251"},
    {"windows-1252", "ansi_x3.4-1968 ascii cp1252 cp819 csisolatin1 ibm819 iso-8859-1 iso-ir-100 "
                     "iso8859-1 iso88591 iso_8859-1 iso_8859-1:1987 l1 latin1 us-ascii "
                     "windows-1252 x-cp1252"},
    {"windows-1253", "cp1253 windows-1253 x-cp1253"},
    {"windows-1254", "cp1254 csisolatin5 iso-8859-9 iso-ir-148 iso8859-9 iso88599 iso_8859-9 "
                     "iso_8859-9:1989 l5 latin5 windows-1254 x-cp1254"},
    {"windows-1255", "cp1255 windows-1255 x-cp1255"},
    {"windows-1256", "cp1256 windows-1256 x-cp1256"},
    {"windows-1257", "cp1257 windows-1257 x-cp1257"},
    {"windows-1258", "cp1258 windows-1258 x-cp1258"},
    {"MAC-CYRILLIC", "x-mac-cyrillic x-mac-ukrainian"},
    {"GBK", "chinese csgb2312 csiso58gb231280 gb2312 gb_2312 gb_2312-80 gbk iso-ir-58 x-gbk"},
    {"GB18030", "gb18030"},
    {"Big5", "big5 big5-hkscs cn-big5 csbig5 x-x-big5"},
    {"EUC-JP", "cseucpkdfmtjapanese euc-jp x-euc-jp"},
    {"ISO-2022-JP", "csiso2022jp iso-2022-jp"},
    {"Shift_JIS", "csshiftjis ms932 ms_kanji shift-jis shift_jis sjis windows-31j x-sjis"},
    {"EUC-KR", "cseuckr csksc56011987 euc-kr iso-ir-149 korean ks_c_5601-1987 ks_c_5601-1989 "
               "ksc5601 ksc_5601 windows-949"},
};

// Where ICU's names differ from the Encoding Standard's, by the label with
// only its letters and digits, in lower case.
const Labels IcuLabels[] = {
    {"ISO-8859-1", "iso88591 latin1 l1 cp819 ibm819 csisolatin1 isoir100 iso885911987"},
    {"US-ASCII", "ascii usascii ansix341968 us csascii iso646us"},
    {"ISO-8859-9", "iso88599 latin5 l5 csisolatin5 isoir148 iso885991989"},
    {"ISO-8859-15", "latin9 iso8859151998"},
    {"TIS-620", "tis620"},
    {"ISO-8859-11", "iso885911"},
    {"GB2312", "gb2312 csgb2312 gb231280 chinese isoir58 csiso58gb231280 euccn"},
    {"BIG5-HKSCS", "big5hkscs"},
    {"CP932", "cp932 ms932 windows31j"},
    {"CP949", "cp949 windows949 ksc56011987 ksc5601 uhc"},
    {"UTF-16", "utf16 ucs2 unicode isoucs2 iso10646ucs2 csunicode"},
    {"UTF-16BE", "utf16be unicodefffe"},
    {"UTF-16LE", "utf16le unicodefeff"},
};

bool isAsciiBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

QString trimmedAscii(const QString &label)
{
    qsizetype begin = 0;
    qsizetype end = label.size();
    while (begin < end && isAsciiBlank(label[begin]))
        ++begin;
    while (end > begin && isAsciiBlank(label[end - 1]))
        --end;
    return label.mid(begin, end - begin);
}

// The label's ASCII letters and digits in lower case; empty when it holds
// anything else but ASCII punctuation and blanks.
QString icuKey(const QString &label)
{
    QString key;
    for (const QChar c : label) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return QString();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
            key += c;
        else if (u >= 'A' && u <= 'Z')
            key += QChar(u + ('a' - 'A'));
    }
    return key;
}

const QHash<QString, QString> &webTable()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const Labels &entry : WebLabels)
            for (const QString &label :
                 QString::fromLatin1(entry.labels).split(u' ', Qt::SkipEmptyParts))
                t.insert(label, QLatin1String(entry.name));
        return t;
    }();
    return table;
}

const QHash<QString, QString> &icuTable()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const Labels &entry : WebLabels)
            for (const QString &label :
                 QString::fromLatin1(entry.labels).split(u' ', Qt::SkipEmptyParts))
                t.insert(icuKey(label), QLatin1String(entry.name));
        // The standard submits these as UTF-8; ICU converts into them.
        for (const Labels &entry : IcuLabels)
            for (const QString &label :
                 QString::fromLatin1(entry.labels).split(u' ', Qt::SkipEmptyParts))
                t.insert(label, QLatin1String(entry.name));
        return t;
    }();
    return table;
}

// ICU knows many more names than the table ("IBM437", "cp850", "ISO-8859-11"
// ...): the converter is asked for the label without its blanks.
std::optional<QString> converterName(const QString &label)
{
    QString name = label.toUpper();
    name.remove(u' ');
    if (IsKnownEncoding(name))
        return name;
    // "cp 850" and "CP-850" as the converter spells them.
    static const char *const prefixes[] = {"cp", "ibm", "windows"};
    const QString key = icuKey(label);
    for (const char *prefix : prefixes) {
        const QLatin1String p(prefix);
        if (key.startsWith(p) && key.size() > p.size()) {
            const QString digits = key.mid(p.size());
            if (std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); })) {
                const QString candidate = QString(p).toUpper() + digits;
                if (IsKnownEncoding(candidate))
                    return candidate;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> EncodingForLabel(const QString &label, LabelRules rules)
{
    const QString trimmed = trimmedAscii(label);
    if (trimmed.isEmpty() || trimmed.size() > 64)
        return std::nullopt;
    if (rules == LabelRules::Web) {
        const auto it = webTable().constFind(trimmed.toLower());
        if (it == webTable().cend())
            return std::nullopt;
        return *it;
    }
    const QString key = icuKey(trimmed);
    if (key.isEmpty())
        return std::nullopt;
    const auto it = icuTable().constFind(key);
    if (it != icuTable().cend())
        return *it;
    return converterName(trimmed);
}
