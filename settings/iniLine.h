// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// One line of an INI file: what it is and where its parts lie. Section, key
// and value delimiters are ASCII, so a line can be shaped from its raw bytes
// as well as from its decoded text; the positions then count bytes or
// characters.

enum class IniLineKind : quint8 { Blank, Comment, Section, Key, Other };

struct IniLineShape {
    IniLineKind kind = IniLineKind::Blank;
    // The section name inside "[...]" or the key before the first "=",
    // blanks around taken off.
    qsizetype nameFrom = 0;
    qsizetype nameTo = 0;
    // Key lines: the first "=" and the value after it, blanks around taken off.
    qsizetype equals = 0;
    qsizetype valueFrom = 0;
    qsizetype valueTo = 0;
};

IniLineShape ShapeOfIniLine(QByteArrayView line);
IniLineShape ShapeOfIniLine(QStringView line);
// The name of a section or key line of that shape.
inline QStringView IniLineName(QStringView line, const IniLineShape &shape)
{
    return line.sliced(shape.nameFrom, shape.nameTo - shape.nameFrom);
}

// How a file's lines are stored: bytes (each line UTF-8 when it is valid
// UTF-8, else Windows-1252) or UTF-16 of either byte order, as the file's
// byte-order mark says.
enum class IniEncoding : quint8 { Bytes, Utf16LE, Utf16BE };

// The encoding a file's first bytes announce, and the length of its
// byte-order mark.
IniEncoding IniEncodingOf(QByteArrayView file, qsizetype *markSize);

// A line's text: its bytes decoded by the file's encoding (a bytes line as
// UTF-8 when it is valid UTF-8, else as Windows-1252), NUL characters left
// out, since the profile functions handing values over as C strings never
// show them.
QString DecodeIniLine(QByteArrayView raw, IniEncoding encoding);

// Text as the file's encoding stores it: UTF-8 in a bytes file.
QByteArray EncodeIniText(QStringView text, IniEncoding encoding);

// Windows-1252, the code page such files were written in.
QString DecodeCp1252(QByteArrayView bytes);

// A name as names compare: regardless of case. A letter outside ASCII never
// folds into ASCII (the long s is no "s", the Kelvin sign no "k"), so that the
// program's own names match only their ASCII spellings.
QString FoldedIniName(QStringView name);

// A hash of a name as names compare.
quint32 IniNameHash(QStringView name);
// The same for a raw name, without decoding it when it is plain ASCII
// without NUL; `ascii` is set false (and 0 returned) when it is not.
quint32 IniAsciiNameHash(QByteArrayView name, bool *ascii);

// Whether two names are the same name (regardless of case).
bool SameIniName(QStringView a, QStringView b);

// The value of a key line's text: blanks around are off already; one
// enclosing pair of double quotes is taken off.
QString UnquotedIniValue(QStringView value);

// A value as written after "=": cut at its first line break or NUL, which
// would end the line or the value in the file, and wrapped in one more pair of
// double quotes when it begins or ends with a blank or a double quote, so
// that reading gives it back exactly.
QString QuotedIniValue(QStringView value);
