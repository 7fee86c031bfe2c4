// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/serviceFiles.h"

#include "catalogue/serviceCheck.h"
#include "catalogue/serviceShortcuts.h"
#include "platform/desktop/textEncoding.h"
#include "platform/safeFileRead.h"
#include "servicefiles/browserEngines.h"
#include "servicefiles/shortcutReferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace
{

QString safeFileName(const QString &name)
{
    QString file;
    for (const QChar c : name)
        file += c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' ? c : QChar(u'_');
    while (file.startsWith(u'.'))
        file.remove(0, 1);
    return file.isEmpty() ? u"service"_s : file.left(60);
}

// The shortcuts of every category, with category c's services as the import
// has them so far.
ShortcutTable shortcutsWith(int category, const QList<OwnService> &services)
{
    ShortcutTable table;
    for (int c = 1; c <= CategoryCount; ++c) {
        const QList<OwnService> &list = c == category ? services : OwnServices(c);
        for (int i = 0; i < list.size(); ++i)
            table.add(c, i, list[i]);
    }
    return table;
}

// The service without the shortcuts another service has (the one at `index`
// of the category, which it replaces, aside): it is still imported, as its
// shortcuts are a convenience the user can give again, with a line for each.
OwnService withFreeShortcuts(const OwnService &service, const ShortcutTable &table, int category,
                             int index, const QString &item, QStringList &messages)
{
    OwnService kept = service;
    kept.shortcuts.clear();
    for (const QString &shortcut : service.shortcuts) {
        const std::optional<ShortcutOwner> owner = table.owner(shortcut);
        if (!owner || (owner->category == category && owner->index == index)) {
            kept.shortcuts << shortcut;
            continue;
        }
        messages << QCoreApplication::translate("ServiceFiles",
                                                "%1: %2 It was imported without it.")
                        .arg(QDir::toNativeSeparators(item), ShortcutTakenText(shortcut, *owner));
    }
    return kept;
}

} // namespace

QStringList RefusalMessages(const QList<ServiceItem> &items)
{
    QStringList messages;
    for (const ServiceItem &item : items)
        if (!item.service)
            messages << QDir::toNativeSeparators(item.name) + u": "_s + item.note;
    return messages;
}

QList<ServiceItem> ReadServiceFiles(const QStringList &files)
{
    QList<ServiceItem> items;
    for (const QString &path : files) {
        // A browser's file ("Web Data", search.json.mozlz4) holds many
        // services, each shown with the file.
        if (IsBrowserEngineFilePath(path)) {
            const EngineList list = ReadBrowserEngineFile(path);
            if (!list.error.isEmpty())
                items.append({path, QString(), std::nullopt, list.error});
            for (ServiceItem engine : list.engines) {
                engine.name = path + u", "_s + engine.name;
                items.append(std::move(engine));
            }
            if (!list.notice.isEmpty())
                items.append({path, QString(), std::nullopt, list.notice});
            continue;
        }
        const ServiceRead read = ReadServiceFile(path);
        items.append({path, QString(), read.service, read.error});
    }
    return items;
}

ImportReport AddServicesRead(const QList<ServiceItem> &items, int category,
                             const ReplaceQuestion &replace)
{
    ImportReport report;
    if (category < 1 || category > CategoryCount)
        return report;
    QList<OwnService> services = OwnServices(category);
    DuplicateFinder duplicates(services);
    ShortcutTable shortcuts = shortcutsWith(category, services);
    for (const ServiceItem &item : items) {
        if (!item.service)
            continue;
        const int duplicate = duplicates.duplicateOf(*item.service);
        QStringList notes;
        const OwnService service =
            withFreeShortcuts(*item.service, shortcuts, category, duplicate, item.name, notes);
        if (duplicate < 0) {
            services.append(service);
            duplicates.append(service);
            shortcuts.add(category, int(services.size() - 1), service);
        } else if (replace && replace(services[duplicate], service)) {
            // In the place, and the settings section, of the one it replaces.
            const QString section = services[duplicate].section;
            services[duplicate] = service;
            services[duplicate].section = section;
            // Another one may match too (one by name, one by address): it goes.
            for (int other; (other = DuplicateIndex(services, service, duplicate)) >= 0;)
                services.removeAt(other);
            duplicates = DuplicateFinder(services);
            shortcuts = shortcutsWith(category, services);
        } else {
            report.messages << QCoreApplication::translate(
                                   "ServiceFiles", "%1: \"%2\" is already there; left as it was.")
                                   .arg(QDir::toNativeSeparators(item.name),
                                        services[duplicate].name);
            continue;
        }
        report.messages << notes;
        report.added << service;
    }
    SetOwnServices(category, services);
    return report;
}

ImportReport ImportServiceItems(const QList<ServiceItem> &items, int category,
                                const ReplaceQuestion &replace)
{
    if (category < 1 || category > CategoryCount)
        return ImportReport();
    ImportReport report = AddServicesRead(items, category, replace);
    report.messages = RefusalMessages(items) + report.messages;
    return report;
}

ImportReport ImportServiceFiles(const QStringList &files, int category,
                                const ReplaceQuestion &replace)
{
    if (category < 1 || category > CategoryCount)
        return ImportReport();
    return ImportServiceItems(ReadServiceFiles(files), category, replace);
}

QString OpenSearchTemplate(const QString &address)
{
    // Braces other than the keyword's would read as parameters of the
    // template: they go percent-encoded, as a browser would send them.
    const auto escaped = [](QStringView text) {
        return text.toString().replace(u'{', u"%7B"_s).replace(u'}', u"%7D"_s);
    };
    QString result;
    qsizetype from = 0;
    for (;;) {
        const QString placeholder = KeywordPlaceholder(address.mid(from));
        if (placeholder.isEmpty())
            break;
        const qsizetype at = address.indexOf(placeholder, from);
        result += escaped(QStringView(address).mid(from, at - from));
        result += u"{searchTerms}"_s;
        from = at + placeholder.size();
    }
    return result + escaped(QStringView(address).mid(from));
}

QString ExportProblem(const OwnService &service)
{
    if (KeywordPlaceholder(service.searchAddress).isEmpty())
        return QCoreApplication::translate(
                   "ServiceFiles",
                   "\"%1\" has no search address; an OpenSearch description needs one.")
            .arg(service.name);
    // Wherever a reference stands, even after another placeholder, the search
    // fills it with words; a template written without it would be another
    // address, and what it held (blanks, in a default) would be refused.
    if (FirstShortcutReference(service.searchAddress) >= 0)
        return QCoreApplication::translate(
                   "ServiceFiles", "\"%1\" takes the keyword apart into words (a web shortcut's "
                                   "references), which an OpenSearch description cannot say.")
            .arg(service.name);
    // XML 1.0 carries no other characters, not even as references; nor half
    // a surrogate pair.
    const auto carried = [](const QString &text) {
        if (!text.isValidUtf16())
            return false;
        for (const char32_t c : text.toUcs4())
            if (!(c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                  (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF)))
                return false;
        return true;
    };
    for (const QString *text :
         {&service.name, &service.searchAddress, &service.homePage, &service.encoding})
        if (!carried(*text))
            return QCoreApplication::translate(
                       "ServiceFiles",
                       "\"%1\" holds characters an OpenSearch description cannot carry.")
                .arg(service.name);
    if (OpenSearchDocument(service).size() > MaxServiceFileSize)
        return QCoreApplication::translate(
                   "ServiceFiles",
                   "\"%1\" is too long for an OpenSearch description of at most %2.")
            .arg(service.name, FileSizeText(MaxServiceFileSize));
    return QString();
}

namespace
{

// An element of text, its carriage returns written as references: an XML
// reader reads a raw one as a line feed, and the text would come back
// another.
void writeText(QXmlStreamWriter &xml, const QString &space, const QString &name,
               const QString &text)
{
    xml.writeStartElement(space, name);
    const QStringList lines = text.split(u'\r');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            xml.writeEntityReference(u"#13"_s);
        xml.writeCharacters(lines[i]);
    }
    xml.writeEndElement();
}

} // namespace

QByteArray OpenSearchDocument(const OwnService &service)
{
    const QString address = OpenSearchTemplate(service.searchAddress);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(OpenSearchNamespace);
    xml.writeNamespace(MozillaNamespace, u"moz"_s);
    xml.writeStartElement(OpenSearchNamespace, u"OpenSearchDescription"_s);
    writeText(xml, OpenSearchNamespace, u"ShortName"_s, service.name);
    writeText(xml, OpenSearchNamespace, u"Description"_s, service.name);
    writeText(xml, OpenSearchNamespace, u"InputEncoding"_s, service.encoding);
    xml.writeEmptyElement(OpenSearchNamespace, u"Url"_s);
    xml.writeAttribute(u"type"_s, u"text/html"_s);
    xml.writeAttribute(u"method"_s, u"get"_s);
    xml.writeAttribute(u"template"_s, address);
    writeText(xml, MozillaNamespace, u"SearchForm"_s, service.homePage);
    // Readers that do not know the element skip it; ours reads it back.
    if (!service.shortcuts.isEmpty()) {
        xml.writeNamespace(OrvantaNamespace, u"orvanta"_s);
        writeText(xml, OrvantaNamespace, u"Shortcut"_s, ShortcutsValue(service.shortcuts));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QStringList ExportServices(const QList<OwnService> &services, const QString &folder,
                           QStringList *written, QList<OwnService> *exported)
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
        QString name = base + u".xml"_s;
        for (int n = 2; dir.exists(name) || taken.contains(name); ++n)
            name = base + u"-%1.xml"_s.arg(n);
        taken << name;
        const QString path = dir.filePath(name);
        const QByteArray bytes = OpenSearchDocument(service);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.flush() || !file.commit()) {
            messages << QCoreApplication::translate("ServiceFiles", "Unable to write to %1")
                            .arg(QDir::toNativeSeparators(path));
            continue;
        }
        if (written)
            *written << path;
        if (exported)
            *exported << service;
    }
    return messages;
}
