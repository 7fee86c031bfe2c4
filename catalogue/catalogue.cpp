// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include <iterator>

// Each category has two arrays of the same length: row n of the home array and
// row n of the search array belong to the same service, and both start with the
// category label. Home pages are "http://" + host + "/"; a template is the
// search host followed by the service's own path and query, kept exactly as
// the service expects it (percent escapes and plus signs included).

namespace
{

const char *const PagesHome[] = {
    "All Search Engines",      "http://www.yahoo.com/",     "http://www.google.com/",
    "http://www.go.com/",      "http://www.altavista.com/", "http://www.teoma.com/",
    "http://www.excite.com/",  "http://www.msn.com/",       "http://www.alltheweb.com/",
    "http://www.hotbot.com/",  "http://www.lycos.com/",     "http://www.webcrawler.com/",
    "http://www.inktomi.com/", "http://www.euroseek.com/",
};

const char *const PagesSearch[] = {
    "All Search Engines",
    "http://search.yahoo.com/bin/search?p=SEARCH_WORD",
    // Google results served through Yahoo!.
    "http://google.yahoo.com/bin/query?p=SEARCH_WORD&hc=0&hs=1",
    // Go's web results come from Overture.
    "http://www.overture.com/d/search/p/go/?Partner=go_home&Keywords=SEARCH_WORD",
    "http://search.altavista.com/sites/search/web?q=SEARCH_WORD&pg=q&avkw=tgz&kl=XX",
    "http://s.teoma.com/search?q=SEARCH_WORD",
    "http://msxml.excite.com/_1_4U3TTS2033RNN4Y__info.xcite/dog/results?otmpl=dog/"
    "webresults.htm&qkw=SEARCH_WORD&qcat=web&start=&ver=12990",
    "http://search.msn.com/results.asp?RS=CHECKED&FORM=MSNH&v=1&q=SEARCH_WORD",
    "http://www.alltheweb.com/search?cat=web&cs=utf-8&l=any&q=SEARCH_WORD",
    "http://www.hotbot.com/?query=SEARCH_WORD&cobrand=&matchmode=all&datedelta=0&language=any"
    "&recordcount=10&descriptiontype=2&modsign1=MC&dateoption=within&placeselection=georegion",
    "http://search.lycos.com/default.asp?lpv=1&loc=searchhp&tab=web&query=SEARCH_WORD",
    "http://msxml.webcrawler.com/info.wbcrwl/dog/results?otmpl=dog/webresults.htm&qkw=SEARCH_WORD"
    "&qcat=web&qk=20&start=&ver=29939",
    "http://search.inktomi.com/query.html?qt=SEARCH_WORD",
    // The same request as the MP3 category's Euroseek row.
    "http://search.euroseek.com/search/search.cgi?lang=lang_en&country=world&string=SEARCH_WORD",
};

const char *const ImagesHome[] = {
    "All Images Engines",         "http://www.yahoo.com/",      "http://www.google.com/",
    "http://www.fotosearch.com/", "http://www.altavista.com/",  "http://www.excite.com/",
    "http://www.alltheweb.com/",  "http://www.webcrawler.com/", "http://www.euroseek.com/",
};

const char *const ImagesSearch[] = {
    "All Images Engines",
    // Yahoo! searches its news photos.
    "http://news.search.yahoo.com/search/news?c=news_photos&p=SEARCH_WORD",
    "http://images.google.com/images?q=SEARCH_WORD&ie=ISO-8859-1&hl=en&btnG=Google+Search",
    "http://www.fotosearch.com/results.asp?start=0&category=all&keyword=SEARCH_WORD&pub=all"
    "&Search.x=10&Search.y=17",
    "http://www.altavista.com/sites/search/mm_imageresults?q=SEARCH_WORD&pg=q&stype=simage"
    "&imgset=2&avkw=tgz",
    // Excite's image results come from InfoSpace.
    "http://www.infospace.com/info.xcite/dog/imageresults.htm?foo=bar&qcat=images&qkw=SEARCH_WORD"
    "&fs=images",
    "http://www.alltheweb.com/search?cat=img&cs=utf-8&q=SEARCH_WORD",
    "http://msxml.webcrawler.com/_1_4U3TTS2033RNN4Y__info.wbcrwl/dog/imageresults.htm?&qkw="
    "SEARCH_WORD&qcat=images&qk=20&fs=images&ver=20763",
    "http://images.euroseek.com/image_search/?keyword=SEARCH_WORD&anim=no&color=yes&action=Search",
};

const char *const NewsHome[] = {
    "All News Engines",           "http://news.yahoo.com/",  "http://abcnews.go.com/",
    "http://news.altavista.com/", "http://news.excite.com/", "http://news.bbc.co.uk/",
    "http://www.cnn.com/",        "http://news.cnet.com/",
};

const char *const NewsSearch[] = {
    "All News Engines",
    "http://news.search.yahoo.com/search/news?c=&p=SEARCH_WORD",
    "http://search.abcnews.go.com/query.html?qm=0&ct=0&rq=1&qt=SEARCH_WORD",
    "http://news.altavista.com/search?q=SEARCH_WORD&nc=0&avkw=tgz",
    "http://msxml.excite.com/_1_4U3TTS2033RNN4Y__info.xcite/dog/results?otmpl=dog/"
    "webresults.htm&qkw=SEARCH_WORD&qcat=news&start=&ver=12990",
    "http://search.bbc.co.uk/cgi-bin/results.pl?scope=newsifs&tab=news&q=SEARCH_WORD&x=11&y=9",
    // CNN's site search is served by LookSmart.
    "http://cnn.looksmart.com/r_search?sites=cnn&qp=&comefrom=izch&isp=zch&key=vemk&search=0"
    "&qt=SEARCH_WORD",
    "http://search.news.cnet.com/search?version=x&tag=ex.ne.fd.srch.ne&q=SEARCH_WORD",
};

// The keyword goes into the last-name field, except for Peoples, which has a
// single query field.
const char *const PeoplesHome[] = {
    "All Peoples Engines",      "http://people.yahoo.com/", "http://www.anywho.com/",
    "http://www.peoples.com/",  "http://www.bigfoot.com/",  "http://www.whitepages.com/",
    "http://www.ussearch.com/",
};

const char *const PeoplesSearch[] = {
    "All Peoples Engines",
    "http://phone.people.yahoo.com/py/psPhoneSearch.py?FirstName=&LastName=SEARCH_WORD&City="
    "&State=",
    "http://www.anywho.com/qry/wp_fap?lastname=SEARCH_WORD&firstname=&street=&city=&zip="
    "&btnsubmit.x=38&btnsubmit.y=1",
    // Peoples' search runs on MondoSearch.
    "http://www.mondosearch.com/cgi-bin/MsmFind.exe?MEDIA_TYPE=0&RESMASK=MssRes.msk"
    "&CFGNAME=MssFind.cfg&AGE_WGT=0&NO_DL=X&AND_ON=N&QUERY_ENCODING=UTF-8&QUERY=SEARCH_WORD"
    "&MCAT%5B26%5D=X&MCAT%5B15%5D=X&MCAT%5B25%5D=X&x=73&y=23",
    "http://search.bigfoot.com/SEARCH?FirstName=&LastName=SEARCH_WORD&City=&State=+&FormName="
    "Listing&locale=en&from=bigfoot&dyn=NoRef%3A21560&EmailSearch=1&Submit=go",
    "http://www.whitepages.com/resi_qry_results.pl?fid=n&fid=n&fk=b&f=&lk=eq&l=SEARCH_WORD&c=&s=",
    "http://search.ussearch.com/teaser/teaser.jsp?TID=1&srcAdID=4010001020&adID=10002101"
    "&searchFName=&searchMName=&searchLName=SEARCH_WORD&searchCity=&searchState=&x=27&y=13",
};

const char *const Mp3Home[] = {
    "All MP3 Engines",           "http://www.mp3.com/",    "http://www.altavista.com/",
    "http://www.alltheweb.com/", "http://www.hotbot.com/", "http://music.lycos.com/",
    "http://www.euroseek.com/",
};

const char *const Mp3Search[] = {
    "All MP3 Engines",
    "http://search.mp3.com/bin/search/?query=SEARCH_WORD&x=28&y=0",
    "http://www.altavista.com/sites/search/mm_audioresults?q=SEARCH_WORD&avkw=tgz&pg=q"
    "&stype=saudio&audset=2",
    "http://www.alltheweb.com/search?cat=mp3&cs=utf-8&q=SEARCH_WORD",
    "http://www.hotbot.com/?query=SEARCH_WORD&nummod=2&placeselection=georegion&dateoption=within"
    "&act.query=1&cobrand=&audiotoggle=1&mp3toggle=1&srchbutton.x=67&srchbutton.y=7",
    "http://music.lycos.com/default.asp?QT=S&QW=SEARCH_WORD&x=0&y=0",
    // The same request as the Pages category's Euroseek row.
    "http://search.euroseek.com/search/search.cgi?lang=lang_en&country=world&string=SEARCH_WORD",
};

const char *const SoftwareHome[] = {
    "All Software Engines",           "http://download.cnet.com/",
    "http://www.tucows.com/",         "http://www.32bit.com/",
    "http://www.davecentral.com/",    "http://www.downloadplanet.com/",
    "http://www.downloadfast.com/",   "http://www.download32.com/",
    "http://www.downloadsafari.com/", "http://www.filelibrary.com/",
    "http://www.hotdownloads.com/",
};

const char *const SoftwareSearch[] = {
    "All Software Engines",
    "http://search.download.cnet.com/search?feed=leader2&q=SEARCH_WORD",
    // The longest template: Tucows asks for every Windows platform by number.
    "http://www.tucows.com/search?search=SEARCH_WORD&key=all&do=search&user_platform=&browser=I%29"
    "&platform_id=5%2C6%2C7%2C8%2C9%2C11%2C12%2C13%2C14%2C26%2C27%2C28%2C29%2C30%2C31%2C1565%2C"
    "1584%2C1569%2C1570%2C1571%2C1645%2C89%2C120%2C121%2C122%2C129%2C130%2C131%2C137%2C1364%2C"
    "1647%2C1665%2C1685%2C1686%2C1687%2C1688%2C1705%2C1706%2C1725%2C1726%2C1727%2C1728%2C1729%2C"
    "1730%2C1745%2C1746%2C1747%2C1748%2C1749%2C1750%2C1765&language_id=1&type=exactany"
    "&site_detail_id=653&ref=",
    "http://www.32bit.com/software/search.asp?search=SEARCH_WORD&submit.x=0&submit.y=0",
    "http://www.davecentral.com/search/?site=DaveCentral&q=SEARCH_WORD",
    "http://www.downloadplanet.com/search.asp?search=on&keyword=SEARCH_WORD&submit=Search",
    "http://www.downloadfast.com/index.php?srch=SEARCH_WORD&prow=0&psize=25&sort=0",
    "http://www.download32.com/search/search.asp?SearchQuery=SEARCH_WORD",
    "http://www.downloadsafari.com/listing.asp?searchword=SEARCH_WORD&searchStyle=all"
    "&searchIn=filetitle&cacheBuster=3672",
    "http://www.filelibrary.com/cgi-bin/search?type=for+concept&query=SEARCH_WORD&index=none"
    "&index=New_Files%2FNew_Files_New_Files",
    "http://www.hotdownloads.com/?find=SEARCH_WORD&page=1&job=2&cat=0&os=0&what=0",
};

} // namespace

const int CategoryRowCount[CategoryCount + 1] = {0, 14, 9, 8, 7, 7, 11};

const char *const *const HomeTable[CategoryCount + 1] = {
    nullptr, PagesHome, ImagesHome, NewsHome, PeoplesHome, Mp3Home, SoftwareHome,
};

const char *const *const SearchTable[CategoryCount + 1] = {
    nullptr, PagesSearch, ImagesSearch, NewsSearch, PeoplesSearch, Mp3Search, SoftwareSearch,
};

// Every array holds exactly one entry per row of its category.
static_assert(std::size(PagesHome) == 14 && std::size(PagesSearch) == 14);
static_assert(std::size(ImagesHome) == 9 && std::size(ImagesSearch) == 9);
static_assert(std::size(NewsHome) == 8 && std::size(NewsSearch) == 8);
static_assert(std::size(PeoplesHome) == 7 && std::size(PeoplesSearch) == 7);
static_assert(std::size(Mp3Home) == 7 && std::size(Mp3Search) == 7);
static_assert(std::size(SoftwareHome) == 11 && std::size(SoftwareSearch) == 11);
