// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Search templates as OpenSearch 1.1, Firefox and Chromium write them: a
// "{name}" is a parameter, "{name?}" an optional one. One scanner reads them
// all; each format states only what it fills in differently (its rules).

// One parameter the format fills in.
struct TemplateFill {
    QString name;
    QString value;
    bool optionalToo = true; // "{name?}" takes the value too, else it is empty
};

struct TemplateRules {
    QList<TemplateFill> fills;
    // Names starting so that no fill names are empty (Chromium's "google:").
    QString emptyPrefix;
    // An unknown "{name}" without "?": refused (OpenSearch), or kept as a
    // browser sends it, "%7Bname%7D" (Firefox, Chromium).
    bool refuseUnknown = false;
    // A "{" inside a parameter begins it anew (OpenSearch); else the
    // parameter runs from the first "{" to the next "}" (Firefox, Chromium).
    bool innermost = false;
};

// The template with its parameters filled in. Nothing, with the parameter's
// name in `unknown`, when the rules refuse one.
std::optional<QString> ExpandTemplate(const QString &text, const TemplateRules &rules,
                                      QString *unknown = nullptr);

// The rules of each format; the values a parameter takes depend on the
// service (its encoding, its Url's offsets) and on the user's language.
TemplateRules OpenSearchRules(const QString &encoding, const QString &indexOffset,
                              const QString &pageOffset);
TemplateRules FirefoxRules(const QString &charset);
TemplateRules ChromiumRules(const QString &encoding);

// The user's language as a browser sends it ("en-US" in the C locale).
QString BrowserLanguage();

// A search address's query with name=value pairs added after what it has.
QString WithQuery(const QString &address, const QStringList &pairs);

// Where a search address may go: its template's type, method and rel, as a
// description's Url element or a Firefox engine's `_urls` entry gives them.
struct SearchUrl {
    QString type;
    QString method;
    QStringList rel;
};

// The first of `urls` a browser can be sent to for result pages (HTML, GET,
// and results among its rels or none); a missing type counts as
// `missingType`. -1 when there is none, with `postOnly` set when one would
// have been but is sent by POST.
qsizetype ChooseSearchUrl(const QList<SearchUrl> &urls, const QString &missingType, bool *postOnly);
