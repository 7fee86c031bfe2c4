#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Character encodings by the names the C library's converter knows them
// (UTF-8, windows-1251, Shift_JIS, GBK, ISO-8859-5 ...), as web forms submit
// text in them.

// Whether text can be converted into the named encoding. Names with anything
// but letters, digits and ". _ : -" are refused: the converter would read
// suffixes such as "//IGNORE" as options.
bool IsKnownEncoding(const QString &encoding);

// The text's bytes in the named encoding; nothing when the encoding is
// unknown. A character the encoding cannot hold is written as "&#N;" with
// its decimal code point, as browsers submit such characters in a form.
std::optional<QByteArray> EncodeText(const QString &text, const QString &encoding);
