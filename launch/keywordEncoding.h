#pragma once

#include <QString>

// The keyword as it goes into a search address: UTF-8, "A-Z a-z 0-9 - . _ ~"
// kept, a blank as "+", every other byte as %XX.
QString EncodeKeyword(const QString &keyword);
