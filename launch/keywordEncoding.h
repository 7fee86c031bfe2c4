#pragma once

#include <QString>

// The keyword as it goes into a search address: UTF-8, "A-Z a-z 0-9 - . _ ~"
// kept, a blank as "+", every other byte as %XX.
QString EncodeKeyword(const QString &keyword);

// The same in the named encoding (an own service's): the keyword's bytes in
// that encoding, percent-encoded alike. An unknown encoding counts as UTF-8.
QString EncodeKeyword(const QString &keyword, const QString &encoding);
