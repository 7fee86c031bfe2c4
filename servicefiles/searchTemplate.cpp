// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/searchTemplate.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace
{

const QString SearchTerms = u"{searchTerms}"_s;

// The value of one parameter; false when the rules refuse it.
bool fill(const TemplateRules &rules, const QString &name, bool optional, QString *value)
{
    for (const TemplateFill &f : rules.fills) {
        if (f.name == name) {
            if (!optional || f.optionalToo)
                *value = f.value;
            return true;
        }
    }
    if (optional || (!rules.emptyPrefix.isEmpty() && name.startsWith(rules.emptyPrefix)))
        return true;
    if (rules.refuseUnknown)
        return false;
    // An unknown parameter goes to the site as a browser sends it.
    *value = u'{' + name + u'}';
    value->replace(u'{', u"%7B"_s).replace(u'}', u"%7D"_s);
    return true;
}

} // namespace

std::optional<QString> ExpandTemplate(const QString &text, const TemplateRules &rules,
                                      QString *unknown)
{
    QString out;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype open = text.indexOf(u'{', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open + 1);
        if (close < 0)
            break;
        if (rules.innermost)
            open = text.lastIndexOf(u'{', close);
        out += QStringView(text).mid(at, open - at);
        QString name = text.mid(open + 1, close - open - 1);
        const bool optional = name.endsWith(u'?');
        if (optional)
            name.chop(1);
        QString value;
        if (!fill(rules, name, optional, &value)) {
            if (unknown)
                *unknown = name;
            return std::nullopt;
        }
        out += value;
        at = close + 1;
    }
    out += QStringView(text).mid(at);
    return out;
}

TemplateRules OpenSearchRules(const QString &encoding, const QString &indexOffset,
                              const QString &pageOffset)
{
    TemplateRules rules;
    rules.fills = {
        {u"searchTerms"_s, SearchTerms},
        {u"count"_s, u"20"_s}, // no default is given; an ordinary page
        {u"startIndex"_s, indexOffset.isEmpty() ? u"1"_s : indexOffset},
        {u"startPage"_s, pageOffset.isEmpty() ? u"1"_s : pageOffset},
        {u"language"_s, u"*"_s},
        {u"inputEncoding"_s, encoding},
        {u"outputEncoding"_s, u"UTF-8"_s},
    };
    rules.refuseUnknown = true;
    rules.innermost = true;
    return rules;
}

// Firefox's ParamSubstitution: an optional count or start is left empty.
TemplateRules FirefoxRules(const QString &charset)
{
    TemplateRules rules;
    rules.fills = {
        {u"searchTerms"_s, SearchTerms},    {u"inputEncoding"_s, charset},
        {u"language"_s, BrowserLanguage()}, {u"outputEncoding"_s, u"UTF-8"_s},
        {u"count"_s, u"20"_s, false},       {u"startIndex"_s, u"1"_s, false},
        {u"startPage"_s, u"1"_s, false},
    };
    return rules;
}

// Chromium's TemplateURLRef: its own "google:" parameters, a page of ten.
TemplateRules ChromiumRules(const QString &encoding)
{
    TemplateRules rules;
    rules.fills = {
        {u"searchTerms"_s, SearchTerms},
        {u"google:unescapedSearchTerms"_s, SearchTerms},
        {u"inputEncoding"_s, encoding},
        {u"google:baseURL"_s, u"https://www.google.com/"_s},
        {u"google:baseSuggestURL"_s, u"https://www.google.com/complete/"_s},
        {u"count"_s, u"10"_s, false},
        {u"startIndex"_s, u"1"_s, false},
        {u"startPage"_s, u"1"_s, false},
        {u"language"_s, BrowserLanguage(), false},
        {u"outputEncoding"_s, u"UTF-8"_s, false},
    };
    rules.emptyPrefix = u"google:"_s;
    return rules;
}

QString BrowserLanguage()
{
    const QString name = QLocale().bcp47Name();
    return name.isEmpty() || name == u"C"_s ? u"en-US"_s : name;
}

QString WithQuery(const QString &address, const QStringList &pairs)
{
    if (pairs.isEmpty())
        return address;
    return address + (address.contains(u'?') ? u'&' : u'?') + pairs.join(u'&');
}

qsizetype ChooseSearchUrl(const QList<SearchUrl> &urls, const QString &missingType, bool *postOnly)
{
    *postOnly = false;
    for (qsizetype i = 0; i < urls.size(); ++i) {
        const SearchUrl &url = urls[i];
        const QString type = url.type.isEmpty() ? missingType : url.type;
        if (type.section(u';', 0, 0).trimmed().compare(u"text/html"_s, Qt::CaseInsensitive) != 0)
            continue;
        if (!url.rel.isEmpty() && !url.rel.contains(u"results"_s, Qt::CaseInsensitive))
            continue;
        if (url.method.isEmpty() || url.method.compare(u"get"_s, Qt::CaseInsensitive) == 0) {
            *postOnly = false;
            return i;
        }
        *postOnly = true;
    }
    return -1;
}
