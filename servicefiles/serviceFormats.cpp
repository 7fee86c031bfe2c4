// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/serviceFormats.h"

#include "catalogue/serviceCheck.h"
#include "catalogue/serviceShortcuts.h"
#include "platform/desktop/encodingLabels.h"
#include "platform/desktop/keyFile.h"
#include "platform/desktop/textEncoding.h"
#include "platform/safeFileRead.h"
#include "servicefiles/searchTemplate.h"
#include "servicefiles/shortcutReferences.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace
{

ServiceRead refused(const QString &error)
{
    return {std::nullopt, error};
}

// The service once it passes the checks a typed service passes.
ServiceRead checked(const OwnService &service)
{
    const ServiceCheck check = CheckService(service);
    if (!check.ok())
        return refused(check.error);
    return {CompletedService(service), QString()};
}

// The one refusal of a file too large: every reader starts with it, before
// any parsing.
ServiceRead withinSize(const QByteArray &bytes, ServiceRead (*read)(const QByteArray &))
{
    if (bytes.size() > MaxServiceFileSize)
        return refused(FileTooLargeText(MaxServiceFileSize));
    return read(bytes);
}

struct UrlElement {
    QString type;
    QString templateText;
    QString method;
    QStringList rel;
    QString indexOffset;
    QString pageOffset;
    QList<std::pair<QString, QString>> params;
};

QString attribute(const QXmlStreamAttributes &attributes, const QString &name)
{
    // Any namespace: descriptions in the wild put "method" in Mozilla's.
    for (const QXmlStreamAttribute &a : attributes)
        if (a.name() == name)
            return a.value().toString().trimmed();
    return QString();
}

// What a description says, as read; `error` says why it cannot be used.
struct Description {
    QString shortName;
    QString inputEncoding;
    QString searchForm;
    QString shortcuts; // our own extension's
    QList<UrlElement> urls;
    QString error;
};

// A Url element, with its parameters given as child elements (Mozilla's
// form). Reads up to the element's end.
UrlElement readUrlElement(QXmlStreamReader &xml)
{
    UrlElement url;
    const QXmlStreamAttributes a = xml.attributes();
    url.type = attribute(a, u"type"_s);
    url.templateText = attribute(a, u"template"_s);
    url.method = attribute(a, u"method"_s);
    url.rel = attribute(a, u"rel"_s).split(u' ', Qt::SkipEmptyParts);
    url.indexOffset = attribute(a, u"indexOffset"_s);
    url.pageOffset = attribute(a, u"pageOffset"_s);
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Param" && url.params.size() < 100)
            url.params.append(
                {attribute(xml.attributes(), u"name"_s), attribute(xml.attributes(), u"value"_s)});
        xml.skipCurrentElement();
    }
    return url;
}

// The elements of the description that make a service: the first ShortName,
// InputEncoding and SearchForm, and every Url, all directly under the root.
Description readDescription(const QByteArray &bytes)
{
    Description description;
    QXmlStreamReader xml(bytes);
    bool root = false;
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token == QXmlStreamReader::DTD) {
            // Entities declared in the file could make it expand without end.
            description.error = QCoreApplication::translate(
                "ServiceFiles", "The file declares a document type, which an OpenSearch "
                                "description has no use for.");
            return description;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const QStringView name = xml.name();
        if (depth == 1) {
            if (name != u"OpenSearchDescription") {
                description.error = QCoreApplication::translate(
                    "ServiceFiles", "The file is not an OpenSearch description.");
                return description;
            }
            root = true;
            continue;
        }
        if (depth != 2)
            continue;
        // Each of these reads up to the element's end.
        const auto text = [&xml] {
            return xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        };
        if (name == u"ShortName" && description.shortName.isEmpty()) {
            description.shortName = text();
            --depth;
        } else if (name == u"InputEncoding" && description.inputEncoding.isEmpty()) {
            description.inputEncoding = text();
            --depth;
        } else if (name == u"SearchForm" && description.searchForm.isEmpty()) {
            description.searchForm = text();
            --depth;
        } else if (name == u"Shortcut" && xml.namespaceUri() == OrvantaNamespace &&
                   description.shortcuts.isEmpty()) {
            description.shortcuts = text();
            --depth;
        } else if (name == u"Url") {
            description.urls.append(readUrlElement(xml));
            --depth;
        }
    }
    if (xml.hasError())
        description.error = QCoreApplication::translate(
                                "ServiceFiles", "The file is not well-formed XML (line %1: %2).")
                                .arg(QString::number(xml.lineNumber()), xml.errorString());
    else if (!root)
        description.error = QCoreApplication::translate(
            "ServiceFiles", "The file is not an OpenSearch description.");
    else if (description.shortName.isEmpty())
        description.error = QCoreApplication::translate(
            "ServiceFiles", "The description gives no name (ShortName).");
    return description;
}

// The first Url a browser can be sent to for result pages. Null when there
// is none, with the reason in `error`.
const UrlElement *chooseUrl(const QList<UrlElement> &urls, QString *error)
{
    QList<SearchUrl> choices;
    for (const UrlElement &url : urls)
        choices.append({url.type, url.method, url.rel});
    bool post = false;
    // OpenSearch 1.1 requires the type: a Url without one is none for pages.
    const qsizetype chosen = ChooseSearchUrl(choices, QString(), &post);
    if (chosen >= 0)
        return &urls[chosen];
    *error = post ? QCoreApplication::translate(
                        "ServiceFiles",
                        "The description searches only by POST, which cannot be handed to a "
                        "browser as an address.")
                  : QCoreApplication::translate(
                        "ServiceFiles",
                        "The description has no search address for web pages (a Url of type "
                        "text/html).");
    return nullptr;
}

// A template or a Param's value with the parameters filled in; empty with
// the reason in `error` when it asks for an unknown parameter.
QString expanded(const QString &text, const TemplateRules &rules, QString *error)
{
    QString unknown;
    const std::optional<QString> result = ExpandTemplate(text, rules, &unknown);
    if (!result)
        *error = QCoreApplication::translate(
                     "ServiceFiles", "The search address asks for \"{%1}\", which is not known.")
                     .arg(unknown);
    return result.value_or(QString());
}

// The Url's search address: its template with the parameters filled in and
// its Param elements appended as the query. Empty with the reason in `error`
// when it has no place for the keyword or asks for an unknown parameter.
QString searchAddress(const UrlElement &url, const QString &encoding, QString *error)
{
    const TemplateRules rules = OpenSearchRules(encoding, url.indexOffset, url.pageOffset);
    const QString address = expanded(url.templateText, rules, error);
    if (!error->isEmpty())
        return QString();
    QStringList query;
    for (const auto &[name, value] : url.params) {
        const QString filled = expanded(value, rules, error);
        if (!error->isEmpty())
            return QString();
        query << QString::fromLatin1(QUrl::toPercentEncoding(name)) + u'=' +
                     (filled == u"{searchTerms}"
                          ? filled
                          : QString::fromLatin1(QUrl::toPercentEncoding(filled)));
    }
    const QString withQuery = WithQuery(address, query);
    if (!withQuery.contains(u"{searchTerms}")) {
        *error = QCoreApplication::translate(
            "ServiceFiles", "The search address has no place for the keyword ({searchTerms}).");
        return QString();
    }
    return withQuery;
}

ServiceRead openSearchService(const QByteArray &bytes)
{
    const Description description = readDescription(bytes);
    if (!description.error.isEmpty())
        return refused(description.error);
    QString error;
    const UrlElement *url = chooseUrl(description.urls, &error);
    if (!url)
        return refused(error);
    OwnService service;
    service.name = description.shortName;
    service.encoding = description.inputEncoding.isEmpty() ? u"UTF-8"_s : description.inputEncoding;
    if (const QString problem = EncodingProblem(service.encoding); !problem.isEmpty())
        return refused(problem);
    service.searchAddress = searchAddress(*url, service.encoding, &error);
    if (!error.isEmpty())
        return refused(error);
    service.homePage = IsWebAddress(description.searchForm) ? description.searchForm
                                                            : SiteRoot(service.searchAddress);
    service.shortcuts = ShortcutsIn(description.shortcuts);
    return checked(service);
}

ServiceRead webShortcutService(const QByteArray &bytes)
{
    const KeyFile file = ParseKeyFile(bytes);
    const auto entry = file.constFind(u"Desktop Entry"_s);
    if (entry == file.cend() || !entry->contains(u"Query"_s))
        return refused(QCoreApplication::translate(
            "ServiceFiles", "The file is neither an OpenSearch description nor a web "
                            "shortcut (a desktop entry with a Query)."));
    OwnService service;
    service.name = UnescapeKeyFileString(entry->value(u"Name"_s)).trimmed();
    const QString query = UnescapeKeyFileString(entry->value(u"Query"_s)).trimmed();
    const QString address = WebShortcutAddress(query);
    if (!address.contains(u"{searchTerms}") && FirstShortcutReference(address) < 0)
        return refused(QCoreApplication::translate(
            "ServiceFiles", "The shortcut's Query has no place for the keyword (\\{@})."));
    // KDE reads the label through Qt's converters, where blanks and letter
    // case do not count ("cp 1251").
    const QString charset = entry->value(u"Charset"_s).trimmed();
    const std::optional<QString> encoding =
        charset.isEmpty() ? u"UTF-8"_s : EncodingForLabel(charset, LabelRules::Icu);
    // A label KDE does not know may still name one of the system's
    // converters; one that does not write ASCII as ASCII is refused as such.
    const QString name = encoding ? *encoding : charset;
    if (!encoding && !HasConverter(name))
        return refused(
            QCoreApplication::translate("ServiceFiles", "The character set \"%1\" is not known.")
                .arg(charset));
    if (const QString problem = EncodingProblem(name); !problem.isEmpty())
        return refused(problem);
    service.encoding = name;
    service.searchAddress = address;
    service.homePage = SiteRoot(address);
    // KDE's keys that are letters and digits are the service's shortcuts.
    service.shortcuts = ShortcutsIn(UnescapeKeyFileString(entry->value(u"Keys"_s)));
    return checked(service);
}

} // namespace

ServiceRead ReadOpenSearch(const QByteArray &bytes)
{
    return withinSize(bytes, openSearchService);
}

ServiceRead ReadWebShortcut(const QByteArray &bytes)
{
    return withinSize(bytes, webShortcutService);
}

ServiceRead ReadServiceBytes(const QByteArray &bytes)
{
    return withinSize(bytes, [](const QByteArray &content) {
        // A file in UTF-16 or UTF-32 says so with its byte-order mark: the
        // XML reader reads it as it is, the shortcut is read from its text.
        const std::optional<QStringConverter::Encoding> marked =
            QStringConverter::encodingForData(content);
        if (marked && *marked != QStringConverter::Utf8) {
            QStringDecoder decoder(*marked);
            const QString text = decoder.decode(content);
            if (decoder.hasError())
                return refused(
                    QCoreApplication::translate("ServiceFiles", "The file is not valid %1.")
                        .arg(QLatin1String(QStringConverter::nameForEncoding(*marked))));
            return text.trimmed().startsWith(u'<') ? openSearchService(content)
                                                   : webShortcutService(text.toUtf8());
        }
        qsizetype at = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        while (at < content.size() && QChar::isSpace(uchar(content[at])))
            ++at;
        return at < content.size() && content[at] == '<' ? openSearchService(content)
                                                         : webShortcutService(content);
    });
}

ServiceRead ReadServiceFile(const QString &path)
{
    const FileRead read = ReadFileSafely(path, MaxServiceFileSize);
    if (!read.ok())
        return refused(read.error);
    return ReadServiceBytes(read.bytes);
}
