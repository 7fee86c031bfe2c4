#include "catalogue/serviceFiles.h"

#include "catalogue/serviceCheck.h"
#include "platform/desktop/keyFile.h"
#include "platform/desktop/textEncoding.h"
#include "platform/safeFileRead.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace
{

const QString OpenSearchNamespace = QStringLiteral("http://a9.com/-/spec/opensearch/1.1/");
const QString MozillaNamespace = QStringLiteral("http://www.mozilla.org/2006/browser/search/");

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

struct UrlElement {
    QString type;
    QString templateText;
    QString method;
    QStringList rel;
    QString indexOffset;
    QString pageOffset;
    QList<std::pair<QString, QString>> params;
};

bool isHtml(const QString &type)
{
    return type.section(u';', 0, 0)
               .trimmed()
               .compare(QLatin1String("text/html"), Qt::CaseInsensitive) == 0;
}

bool isResults(const UrlElement &url)
{
    return url.rel.isEmpty() || url.rel.contains(QLatin1String("results"), Qt::CaseInsensitive);
}

bool isGet(const UrlElement &url)
{
    return url.method.isEmpty() ||
           url.method.compare(QLatin1String("get"), Qt::CaseInsensitive) == 0;
}

// Replaces the template's parameters: the keyword's place stays as
// "{searchTerms}", the others take their defaults, optional unknown ones
// are left empty. Empty with an error for a required parameter not known.
QString expandTemplate(const QString &text, const UrlElement &url, const QString &encoding,
                       QString *error)
{
    static const QRegularExpression parameter(QStringLiteral("\\{([^{}]*)\\}"));
    QString result;
    qsizetype last = 0;
    for (auto it = parameter.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
        QString name = match.captured(1);
        const bool optional = name.endsWith(u'?');
        if (optional)
            name.chop(1);
        QString value;
        if (name == QLatin1String("searchTerms"))
            value = QStringLiteral("{searchTerms}");
        else if (name == QLatin1String("count"))
            value = QStringLiteral("20"); // no default is given; an ordinary page
        else if (name == QLatin1String("startIndex"))
            value = url.indexOffset.isEmpty() ? QStringLiteral("1") : url.indexOffset;
        else if (name == QLatin1String("startPage"))
            value = url.pageOffset.isEmpty() ? QStringLiteral("1") : url.pageOffset;
        else if (name == QLatin1String("language"))
            value = QStringLiteral("*");
        else if (name == QLatin1String("inputEncoding"))
            value = encoding;
        else if (name == QLatin1String("outputEncoding"))
            value = QStringLiteral("UTF-8");
        else if (!optional) {
            *error = QStringLiteral("The search address asks for \"{%1}\", which is not known.")
                         .arg(name);
            return QString();
        }
        result += value;
    }
    result += text.mid(last);
    return result;
}

QString attribute(const QXmlStreamAttributes &attributes, const QString &name)
{
    // Any namespace: descriptions in the wild put "method" in Mozilla's.
    for (const QXmlStreamAttribute &a : attributes)
        if (a.name() == name)
            return a.value().toString().trimmed();
    return QString();
}

QString safeFileName(const QString &name)
{
    QString file;
    for (const QChar c : name)
        file += c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' ? c : QChar(u'_');
    while (file.startsWith(u'.'))
        file.remove(0, 1);
    return file.isEmpty() ? QStringLiteral("service") : file.left(60);
}

} // namespace

ServiceRead ReadOpenSearch(const QByteArray &bytes)
{
    if (bytes.size() > MaxServiceFileSize)
        return refused(
            QStringLiteral("The file is larger than %1 KiB.").arg(MaxServiceFileSize / 1024));
    QXmlStreamReader xml(bytes);
    QString shortName;
    QString inputEncoding;
    QString searchForm;
    QList<UrlElement> urls;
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
            return refused(QStringLiteral("The file declares a document type, which an "
                                          "OpenSearch description has no use for."));
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const QStringView name = xml.name();
        if (depth == 1) {
            if (name != QLatin1String("OpenSearchDescription"))
                return refused(QStringLiteral("The file is not an OpenSearch description."));
            root = true;
            continue;
        }
        if (depth != 2)
            continue;
        if (name == QLatin1String("ShortName") && shortName.isEmpty()) {
            shortName = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            --depth;
        } else if (name == QLatin1String("InputEncoding") && inputEncoding.isEmpty()) {
            inputEncoding = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            --depth;
        } else if (name == QLatin1String("SearchForm") && searchForm.isEmpty()) {
            searchForm = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            --depth;
        } else if (name == QLatin1String("Url")) {
            UrlElement url;
            const QXmlStreamAttributes a = xml.attributes();
            url.type = attribute(a, QStringLiteral("type"));
            url.templateText = attribute(a, QStringLiteral("template"));
            url.method = attribute(a, QStringLiteral("method"));
            url.rel = attribute(a, QStringLiteral("rel")).split(u' ', Qt::SkipEmptyParts);
            url.indexOffset = attribute(a, QStringLiteral("indexOffset"));
            url.pageOffset = attribute(a, QStringLiteral("pageOffset"));
            // Parameters given as child elements (Mozilla's form).
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("Param") && url.params.size() < 100)
                    url.params.append({attribute(xml.attributes(), QStringLiteral("name")),
                                       attribute(xml.attributes(), QStringLiteral("value"))});
                xml.skipCurrentElement();
            }
            --depth;
            urls.append(url);
        }
    }
    if (xml.hasError())
        return refused(QStringLiteral("The file is not well-formed XML (line %1: %2).")
                           .arg(xml.lineNumber())
                           .arg(xml.errorString()));
    if (!root)
        return refused(QStringLiteral("The file is not an OpenSearch description."));
    if (shortName.isEmpty())
        return refused(QStringLiteral("The description gives no name (ShortName)."));

    const UrlElement *chosen = nullptr;
    bool post = false;
    for (const UrlElement &url : urls) {
        if (!isHtml(url.type) || !isResults(url))
            continue;
        if (!isGet(url)) {
            post = true;
            continue;
        }
        chosen = &url;
        break;
    }
    if (!chosen)
        return refused(post ? QStringLiteral("The description searches only by POST, which "
                                             "cannot be handed to a browser as an address.")
                            : QStringLiteral("The description has no search address for web "
                                             "pages (a Url of type text/html)."));

    OwnService service;
    service.name = shortName;
    service.encoding = inputEncoding.isEmpty() ? QStringLiteral("UTF-8") : inputEncoding;
    if (const QString problem = EncodingProblem(service.encoding); !problem.isEmpty())
        return refused(problem);
    QString error;
    QString address = expandTemplate(chosen->templateText, *chosen, service.encoding, &error);
    if (!error.isEmpty())
        return refused(error);
    if (!chosen->params.isEmpty()) {
        QStringList query;
        for (const auto &[name, value] : chosen->params) {
            const QString expanded = expandTemplate(value, *chosen, service.encoding, &error);
            if (!error.isEmpty())
                return refused(error);
            query << QString::fromLatin1(QUrl::toPercentEncoding(name)) + u'=' +
                         (expanded == QLatin1String("{searchTerms}")
                              ? expanded
                              : QString::fromLatin1(QUrl::toPercentEncoding(expanded)));
        }
        address += (address.contains(u'?') ? u'&' : u'?') + query.join(u'&');
    }
    if (!address.contains(QLatin1String("{searchTerms}")))
        return refused(QStringLiteral("The search address has no place for the keyword "
                                      "({searchTerms})."));
    service.searchAddress = address;
    service.homePage = IsWebAddress(searchForm) ? searchForm : SiteRoot(address);
    return checked(service);
}

ServiceRead ReadWebShortcut(const QByteArray &bytes)
{
    if (bytes.size() > MaxServiceFileSize)
        return refused(
            QStringLiteral("The file is larger than %1 KiB.").arg(MaxServiceFileSize / 1024));
    const KeyFile file = ParseKeyFile(bytes);
    const auto entry = file.constFind(QStringLiteral("Desktop Entry"));
    if (entry == file.cend() || !entry->contains(QStringLiteral("Query")))
        return refused(QStringLiteral("The file is neither an OpenSearch description nor a web "
                                      "shortcut (a desktop entry with a Query)."));
    OwnService service;
    service.name = UnescapeKeyFileString(entry->value(QStringLiteral("Name"))).trimmed();
    QString query = UnescapeKeyFileString(entry->value(QStringLiteral("Query"))).trimmed();
    // "\{@}" and "\{0}" stand for the whole query.
    query.replace(QLatin1String("\\{@}"), QLatin1String("{searchTerms}"));
    query.replace(QLatin1String("\\{0}"), QLatin1String("{searchTerms}"));
    if (query.contains(QLatin1String("\\{")))
        return refused(QStringLiteral("The shortcut takes the query apart (\\{1}, \\{name} ...), "
                                      "which is not supported."));
    if (!query.contains(QLatin1String("{searchTerms}")))
        return refused(
            QStringLiteral("The shortcut's Query has no place for the keyword (\\{@})."));
    const QString charset = entry->value(QStringLiteral("Charset")).trimmed();
    service.encoding = charset.isEmpty() ? QStringLiteral("UTF-8") : charset;
    if (const QString problem = EncodingProblem(service.encoding); !problem.isEmpty())
        return refused(problem);
    service.searchAddress = query;
    service.homePage = SiteRoot(query);
    return checked(service);
}

ServiceRead ReadServiceBytes(const QByteArray &bytes)
{
    if (bytes.size() > MaxServiceFileSize)
        return refused(
            QStringLiteral("The file is larger than %1 KiB.").arg(MaxServiceFileSize / 1024));
    // A file in UTF-16 or UTF-32 says so with its byte-order mark: the XML
    // reader reads it as it is, the shortcut is read from its text.
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8) {
        QStringDecoder decoder(*marked);
        const QString text = decoder.decode(bytes);
        if (decoder.hasError())
            return refused(QStringLiteral("The file is not valid %1.")
                               .arg(QLatin1String(QStringConverter::nameForEncoding(*marked))));
        return text.trimmed().startsWith(u'<') ? ReadOpenSearch(bytes)
                                                 : ReadWebShortcut(text.toUtf8());
    }
    qsizetype at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < bytes.size() && QChar::isSpace(uchar(bytes[at])))
        ++at;
    return at < bytes.size() && bytes[at] == '<' ? ReadOpenSearch(bytes) : ReadWebShortcut(bytes);
}

ServiceRead ReadServiceFile(const QString &path)
{
    const FileRead read = ReadFileSafely(path, MaxServiceFileSize);
    if (!read.ok())
        return refused(read.error);
    return ReadServiceBytes(read.bytes);
}

ImportReport ImportServiceFiles(const QStringList &files, int category,
                                const ReplaceQuestion &replace)
{
    ImportReport report;
    if (category < 1 || category > CategoryCount)
        return report;
    QList<OwnService> services = OwnServices(category);
    for (const QString &path : files) {
        const QString shown = QDir::toNativeSeparators(path);
        const ServiceRead read = ReadServiceFile(path);
        if (!read.service) {
            report.messages << shown + QLatin1String(": ") + read.error;
            continue;
        }
        const OwnService &service = *read.service;
        const int duplicate = DuplicateIndex(services, service);
        if (duplicate < 0) {
            services.append(service);
        } else if (replace && replace(services[duplicate], service)) {
            services[duplicate] = service;
            // Another one may match too (one by name, one by address): it goes.
            for (int other; (other = DuplicateIndex(services, service, duplicate)) >= 0;)
                services.removeAt(other);
        } else {
            report.messages << shown + QLatin1String(": \"%1\" is already there; left as it was.")
                                           .arg(services[duplicate].name);
            continue;
        }
        report.added << service;
    }
    SetOwnServices(category, services);
    return report;
}

QString OpenSearchTemplate(const QString &address)
{
    // Braces other than the keyword's would read as parameters of the
    // template: they go percent-encoded, as a browser would send them.
    const auto escaped = [](QStringView text) {
        return text.toString()
            .replace(u'{', QLatin1String("%7B"))
            .replace(u'}', QLatin1String("%7D"));
    };
    QString result;
    qsizetype from = 0;
    for (;;) {
        const QString placeholder = KeywordPlaceholder(address.mid(from));
        if (placeholder.isEmpty())
            break;
        const qsizetype at = address.indexOf(placeholder, from);
        result += escaped(QStringView(address).mid(from, at - from));
        result += QLatin1String("{searchTerms}");
        from = at + placeholder.size();
    }
    return result + escaped(QStringView(address).mid(from));
}

QString ExportProblem(const OwnService &service)
{
    if (KeywordPlaceholder(service.searchAddress).isEmpty())
        return QStringLiteral("\"%1\" has no search address; an OpenSearch description needs one.")
            .arg(service.name);
    // XML 1.0 carries no other characters, not even as references; nor
    // half a surrogate pair.
    const auto carried = [](const QString &text) {
        if (!text.isValidUtf16())
            return false;
        for (const char32_t c : text.toUcs4())
            if (!(c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                  (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF)))
                return false;
        return true;
    };
    for (const QString *text : {&service.name, &service.searchAddress, &service.homePage,
                                &service.encoding})
        if (!carried(*text))
            return QStringLiteral("\"%1\" holds characters an OpenSearch description cannot "
                                  "carry.")
                .arg(service.name);
    if (OpenSearchDocument(service).size() > MaxServiceFileSize)
        return QStringLiteral("\"%1\" is too long for an OpenSearch description of at most %2.")
            .arg(service.name, FileSizeText(MaxServiceFileSize));
    return QString();
}

QByteArray OpenSearchDocument(const OwnService &service)
{
    const QString address = OpenSearchTemplate(service.searchAddress);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(OpenSearchNamespace);
    xml.writeNamespace(MozillaNamespace, QStringLiteral("moz"));
    xml.writeStartElement(OpenSearchNamespace, QStringLiteral("OpenSearchDescription"));
    xml.writeTextElement(OpenSearchNamespace, QStringLiteral("ShortName"), service.name);
    xml.writeTextElement(OpenSearchNamespace, QStringLiteral("Description"), service.name);
    xml.writeTextElement(OpenSearchNamespace, QStringLiteral("InputEncoding"), service.encoding);
    xml.writeEmptyElement(OpenSearchNamespace, QStringLiteral("Url"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("text/html"));
    xml.writeAttribute(QStringLiteral("method"), QStringLiteral("get"));
    xml.writeAttribute(QStringLiteral("template"), address);
    xml.writeTextElement(MozillaNamespace, QStringLiteral("SearchForm"), service.homePage);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QStringList ExportServices(const QList<OwnService> &services, const QString &folder,
                           QStringList *written)
{
    QStringList messages;
    QDir dir(folder);
    QStringList taken;
    for (const OwnService &service : services) {
        // Only what an import reads back as the same service.
        if (const QString problem = ExportProblem(service); !problem.isEmpty()) {
            messages << problem;
            continue;
        }
        const QString base = safeFileName(service.name);
        QString name = base + QLatin1String(".xml");
        for (int n = 2; dir.exists(name) || taken.contains(name); ++n)
            name = base + QStringLiteral("-%1.xml").arg(n);
        taken << name;
        const QString path = dir.filePath(name);
        const QByteArray bytes = OpenSearchDocument(service);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.flush() || !file.commit()) {
            messages << QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path));
            continue;
        }
        if (written)
            *written << path;
    }
    return messages;
}
