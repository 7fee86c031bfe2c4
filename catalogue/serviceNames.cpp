// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/serviceNames.h"

#include "catalogue/catalogue.h"

#include <QCoreApplication>

#include <iterator>

namespace
{

// In catalogue order, as the logos show them; a test holds them to
// resources/pictures/logos.list.
const char *const PagesNames[] = {
    nullptr, "Yahoo!",    "Google", "GO Infoseek", "AltaVista",  "Teoma",   "Excite",
    "MSN",   "AllTheWeb", "HotBot", "Lycos",       "WebCrawler", "Inktomi", "Euroseek",
};
const char *const ImagesNames[] = {
    nullptr,
    "Yahoo! news photos",
    "Google images",
    "Fotosearch",
    "AltaVista images",
    "Excite images",
    "AllTheWeb pictures",
    "WebCrawler images",
    "Euroseek images",
};
const char *const NewsNames[] = {
    nullptr,       "Yahoo! News", "abc News", "AltaVista News",
    "Excite News", "BBC News",    "CNN",      "CNET News",
};
const char *const PeoplesNames[] = {
    nullptr, "Yahoo! People Search", "AnyWho", "Peoples", "Bigfoot", "WhitePages", "U.S. Search",
};
const char *const Mp3Names[] = {
    nullptr,      "MP3 music",   "AltaVista audio", "AllTheWeb MP3",
    "HotBot MP3", "Lycos Music", "Euroseek MP3",
};
const char *const SoftwareNames[] = {
    nullptr,           "CNET Download",   "Tucows",        "32bit",
    "Dave Central",    "Download Planet", "Download Fast", "Download32",
    "Download Safari", "File Library",    "Hot Downloads",
};

// Row 0's captions, the first entries of the catalogue's tables, listed here
// for translation; under English they are the tables' own text.
[[maybe_unused]] const char *const RowZeroCaptions[] = {
    QT_TRANSLATE_NOOP("Catalogue", "All Search Engines"),
    QT_TRANSLATE_NOOP("Catalogue", "All Images Engines"),
    QT_TRANSLATE_NOOP("Catalogue", "All News Engines"),
    QT_TRANSLATE_NOOP("Catalogue", "All Peoples Engines"),
    QT_TRANSLATE_NOOP("Catalogue", "All MP3 Engines"),
    QT_TRANSLATE_NOOP("Catalogue", "All Software Engines"),
};

const char *const *const NameTable[CategoryCount + 1] = {
    nullptr, PagesNames, ImagesNames, NewsNames, PeoplesNames, Mp3Names, SoftwareNames,
};

static_assert(std::size(PagesNames) == 14 && std::size(ImagesNames) == 9 &&
              std::size(NewsNames) == 8 && std::size(PeoplesNames) == 7 &&
              std::size(Mp3Names) == 7 && std::size(SoftwareNames) == 11);

} // namespace

QString BuiltInServiceName(int c, int n)
{
    if (c < 1 || c > CategoryCount || n < 0 || n >= CategoryRowCount[c])
        return QString();
    if (n == 0)
        return QCoreApplication::translate("Catalogue", HomeTable[c][0]);
    return QString::fromLatin1(NameTable[c][n]);
}
