// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/serviceSettings.h"

#include "catalogue/ownServices.h"
#include "catalogue/serviceCheck.h"
#include "settings/iniFile.h"
#include "settings/iniLine.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

const QString HiddenSection = u"Hidden Services"_s;

// Section numbers have at most nine digits.
constexpr qint64 LastServiceNumber = 999'999'999;

QString typeKey(int c)
{
    return u"Type%1"_s.arg(c);
}

QString serviceSection(int c, qint64 number)
{
    return u"Type%1 Service %2"_s.arg(c).arg(number);
}

const QRegularExpression &serviceSectionPattern()
{
    static const QRegularExpression pattern(u"^\\s*Type([1-6]) Service (\\d{1,9})\\s*$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

struct SectionName {
    int category = 0;
    qint64 number = 0;
};

bool isPatternBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The pattern's match for a name of ASCII characters, read by hand: the
// settings file is asked about each of its sections at every start.
std::optional<SectionName> asciiServiceSectionName(QStringView name)
{
    while (!name.isEmpty() && isPatternBlank(name.front()))
        name = name.sliced(1);
    while (!name.isEmpty() && isPatternBlank(name.back()))
        name.chop(1);
    const QLatin1String type("Type"), service(" Service ");
    if (name.size() < type.size() + 1 + service.size() + 1 ||
        !name.startsWith(type, Qt::CaseInsensitive))
        return std::nullopt;
    const QChar category = name[type.size()];
    if (category < u'1' || category > u'6' ||
        !name.sliced(type.size() + 1).startsWith(service, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView digits = name.sliced(type.size() + 1 + service.size());
    if (digits.size() > 9)
        return std::nullopt;
    qint64 number = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    return SectionName{category.unicode() - u'0', number};
}

std::optional<SectionName> serviceSectionName(const QString &section)
{
    if (std::all_of(section.begin(), section.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return asciiServiceSectionName(section);
    const QRegularExpressionMatch match = serviceSectionPattern().match(section);
    if (!match.hasMatch())
        return std::nullopt;
    return SectionName{match.captured(1).toInt(), match.captured(2).toLongLong()};
}

// The service's keys as the section holds them, not yet completed.
OwnService serviceIn(IniFile &ini, const QString &section)
{
    static const QStringList keys{u"Name"_s, u"HomePage"_s, u"Search"_s, u"Encoding"_s,
                                  u"Picture"_s};
    static const QStringList defaults{QString(), QString(), QString(), u"UTF-8"_s, QString()};
    const QStringList values = ini.ReadStrings(section, keys, defaults);
    OwnService service;
    service.name = values[0];
    service.homePage = values[1];
    service.searchAddress = values[2];
    service.encoding = values[3];
    if (service.encoding.trimmed().isEmpty())
        service.encoding = u"UTF-8"_s;
    service.picture = values[4];
    return service;
}

// The catalogue rows a value of the hidden services names, ascending.
QList<int> hiddenRowsIn(int c, const QString &value)
{
    QList<int> hidden;
    for (const QString &home : value.split(u' ', Qt::SkipEmptyParts))
        for (int n = 1; n < CategoryRowCount[c]; ++n)
            if (home == QLatin1String(HomeTable[c][n]) && !hidden.contains(n))
                hidden << n;
    std::sort(hidden.begin(), hidden.end());
    return hidden;
}

void writeService(IniFile &ini, const QString &section, const OwnService &service)
{
    ini.WriteString(section, u"Name"_s, service.name);
    ini.WriteString(section, u"HomePage"_s, service.homePage);
    ini.WriteString(section, u"Search"_s, service.searchAddress);
    ini.WriteString(section, u"Encoding"_s, service.encoding);
    if (!service.picture.isEmpty())
        ini.WriteString(section, u"Picture"_s, service.picture);
}

// Whether a section's keys, read as loading reads them, give the service.
bool readsAs(const OwnService &read, const OwnService &service)
{
    return CheckService(read).ok() && CompletedService(read) == service;
}

// Writes only the keys that would read otherwise: a section that reads as
// the service stays as it is, and a key the service does not need (a home
// page that comes from the search address) is not added.
void updateService(IniFile &ini, const QString &section, const OwnService &service)
{
    const OwnService inFile = serviceIn(ini, section);
    if (readsAs(inFile, service))
        return;
    const std::pair<QString, QString OwnService::*> keys[] = {
        {u"Name"_s, &OwnService::name},
        {u"HomePage"_s, &OwnService::homePage},
        {u"Search"_s, &OwnService::searchAddress},
        {u"Encoding"_s, &OwnService::encoding},
        {u"Picture"_s, &OwnService::picture},
    };
    for (const auto &[key, field] : keys) {
        if (inFile.*field == service.*field)
            continue;
        OwnService probe = service;
        probe.*field = inFile.*field;
        if (!readsAs(probe, service))
            ini.WriteString(section, key, service.*field);
    }
    // Values that read as wanted one by one but not together.
    if (!readsAs(serviceIn(ini, section), service))
        writeService(ini, section, service);
}

// Where a service's section stands: its number, and its place among the
// file's sections, which orders sections of one number as loading does.
// A number of -1 for a service without a section of its own.
struct Place {
    qint64 number = -1;
    qsizetype order = -1;
    bool operator<(const Place &other) const
    {
        return number != other.number ? number < other.number : order < other.order;
    }
};

// The sections of category c's services, in their order, with places that
// ascend: a service keeps its section while it comes after the one before;
// another gets the smallest number after that one's that no section has.
// When the numbers run out, the category is numbered from 1 again. `taken`
// holds the folded names no new section may have.
QStringList sectionNames(int c, const QList<OwnService> &services, const QList<Place> &places,
                         QSet<QString> &taken, const QSet<QString> &kept)
{
    QStringList names;
    Place previous;
    for (qsizetype i = 0; i < services.size(); ++i) {
        if (places[i].number >= 0 && previous < places[i]) {
            names << services[i].section;
            previous = places[i];
            continue;
        }
        qint64 number = std::max<qint64>(previous.number + 1, 1);
        while (number <= LastServiceNumber &&
               taken.contains(FoldedIniName(serviceSection(c, number))))
            ++number;
        if (number > LastServiceNumber)
            break;
        names << serviceSection(c, number);
        taken.insert(FoldedIniName(names.last()));
        // A new section goes after every section of the file.
        previous = {number, std::numeric_limits<qsizetype>::max()};
    }
    if (names.size() == services.size())
        return names;
    names.clear();
    for (qint64 number = 1; names.size() < services.size(); ++number)
        if (!kept.contains(FoldedIniName(serviceSection(c, number))))
            names << serviceSection(c, number);
    return names;
}

} // namespace

ServiceSections LoadOwnServices(IniFile &ini)
{
    ServiceSections sections;
    for (int c = 1; c <= CategoryCount; ++c)
        SetHiddenRows(c, hiddenRowsIn(c, ini.ReadString(HiddenSection, typeKey(c), QString())));

    struct Found {
        int category;
        qint64 number;
        OwnService service;
    };
    QList<Found> found;
    DuplicateFinder duplicates[CategoryCount + 1];
    for (const QString &section : ini.ReadSections()) {
        const std::optional<SectionName> sectionName = serviceSectionName(section);
        if (!sectionName)
            continue;
        OwnService service = serviceIn(ini, section);
        const int c = sectionName->category;
        if (!CheckService(service).ok()) {
            sections.kept << section;
            continue;
        }
        service = CompletedService(service);
        // A second service of one name or address is not a service of its own.
        if (duplicates[c].duplicateOf(service) >= 0) {
            sections.kept << section;
            continue;
        }
        duplicates[c].append(service);
        service.section = section;
        found.append({c, sectionName->number, service});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.category != b.category ? a.category < b.category : a.number < b.number;
    });
    QList<OwnService> services[CategoryCount + 1];
    for (const Found &f : found)
        services[f.category].append(f.service);
    for (int c = 1; c <= CategoryCount; ++c)
        SetOwnServices(c, services[c]);
    return sections;
}

SavedServices SaveOwnServices(IniFile &ini, const ServiceSections &loaded)
{
    // Names are looked up as names compare, in a time independent of how
    // many there are.
    QSet<QString> kept;
    for (const QString &section : loaded.kept)
        kept.insert(FoldedIniName(section));

    // The section each service is kept in, when it has one of its category
    // that no service before it has.
    QSet<QString> used;
    QList<qint64> numbers[CategoryCount + 1];
    for (int c = 1; c <= CategoryCount; ++c) {
        for (const OwnService &service : OwnServices(c)) {
            const std::optional<SectionName> name = serviceSectionName(service.section);
            const QString folded = FoldedIniName(service.section);
            const bool own =
                name && name->category == c && !kept.contains(folded) && !used.contains(folded);
            if (own)
                used.insert(folded);
            numbers[c] << (own ? name->number : -1);
        }
    }

    // The sections of services removed go; every other section stays, and
    // its name is taken.
    QSet<QString> taken = used;
    QHash<QString, qsizetype> inFile; // the place among the file's sections
    const QStringList sections = ini.ReadSections();
    for (qsizetype k = 0; k < sections.size(); ++k) {
        const QString folded = FoldedIniName(sections[k]);
        if (serviceSectionName(sections[k]) && !kept.contains(folded) && !used.contains(folded)) {
            ini.EraseSection(sections[k]);
            continue;
        }
        taken.insert(folded);
        inFile.insert(folded, k);
    }
    const auto isInFile = [&inFile](const OwnService &service) {
        return inFile.contains(FoldedIniName(service.section));
    };

    SavedServices saved;
    for (int c = 1; c <= CategoryCount; ++c) {
        const QList<OwnService> &services = OwnServices(c);
        // A section written anew goes to the end of the file.
        QList<Place> places;
        for (qsizetype i = 0; i < services.size(); ++i)
            places << Place{numbers[c][i],
                            inFile.value(FoldedIniName(services[i].section), sections.size() + i)};
        const QStringList names = sectionNames(c, services, places, taken, kept);
        // Renamed in two steps, so that no two sections share a name on the
        // way when the category is numbered again. A renamed section keeps
        // its lines.
        QList<std::pair<qsizetype, QString>> renamed;
        for (qsizetype i = 0; i < services.size(); ++i) {
            const QString &section = services[i].section;
            if (numbers[c][i] < 0 || names[i] == section || !isInFile(services[i]))
                continue;
            QString passing = names[i] + u" (renumbered)"_s;
            while (taken.contains(FoldedIniName(passing)))
                passing += u'+';
            taken.insert(FoldedIniName(passing));
            ini.RenameSection(section, passing);
            renamed.append({i, passing});
        }
        for (const auto &[i, passing] : std::as_const(renamed))
            ini.RenameSection(passing, names[i]);
        for (qsizetype i = 0; i < services.size(); ++i) {
            const bool inItsSection = numbers[c][i] >= 0 && isInFile(services[i]);
            if (inItsSection)
                updateService(ini, names[i], services[i]);
            else
                writeService(ini, names[i], services[i]);
        }
        saved.sections[c] = names;
    }

    // Hidden services: a value that names the rows hidden stays as it is.
    bool removed = false;
    for (int c = 1; c <= CategoryCount; ++c) {
        const QList<int> named =
            hiddenRowsIn(c, ini.ReadString(HiddenSection, typeKey(c), QString()));
        // Compared element by element: QList's own comparison hands an empty
        // list's null data to memcmp.
        if (std::equal(named.cbegin(), named.cend(), HiddenRows(c).cbegin(), HiddenRows(c).cend()))
            continue;
        if (HiddenRows(c).isEmpty()) {
            ini.DeleteKey(HiddenSection, typeKey(c));
            removed = true;
            continue;
        }
        QStringList homes;
        for (const int n : HiddenRows(c))
            homes << QLatin1String(HomeTable[c][n]);
        ini.WriteString(HiddenSection, typeKey(c), homes.join(u' '));
    }
    if (removed && ini.ReadSection(HiddenSection).isEmpty())
        ini.EraseSection(HiddenSection);
    return saved;
}

void NoteSavedSections(const SavedServices &saved)
{
    for (int c = 1; c <= CategoryCount; ++c) {
        QList<OwnService> services = OwnServices(c);
        if (services.size() != saved.sections[c].size())
            continue;
        bool changed = false;
        for (qsizetype i = 0; i < services.size(); ++i) {
            if (services[i].section != saved.sections[c][i]) {
                services[i].section = saved.sections[c][i];
                changed = true;
            }
        }
        if (changed)
            SetOwnServices(c, services);
    }
}
