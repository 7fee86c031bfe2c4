// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the own and hidden services, step by step: which sections the file
// leaves alone, which section each service keeps, the sections of removed
// services erased, the others named and written, then the hidden rows.
#include "settings/serviceSettings.h"

#include "catalogue/ownServices.h"
#include "catalogue/serviceCheck.h"
#include "catalogue/serviceShortcuts.h"
#include "settings/iniFile.h"
#include "settings/iniLine.h"
#include "settings/serviceSections.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Section numbers have at most nine digits.
constexpr qint64 LastServiceNumber = 999'999'999;

QString serviceSection(int c, qint64 number)
{
    return u"Type%1 Service %2"_s.arg(c).arg(number);
}

void writeService(IniFile &ini, const QString &section, const OwnService &service)
{
    ini.WriteString(section, u"Name"_s, service.name);
    ini.WriteString(section, u"HomePage"_s, service.homePage);
    ini.WriteString(section, u"Search"_s, service.searchAddress);
    ini.WriteString(section, u"Encoding"_s, service.encoding);
    if (!service.picture.isEmpty())
        ini.WriteString(section, u"Picture"_s, service.picture);
    // Only a service with shortcuts has the line.
    if (!service.shortcuts.isEmpty())
        ini.WriteString(section, u"Shortcut"_s, ShortcutsValue(service.shortcuts));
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
    const OwnService inFile = ServiceInSection(ini, section);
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
    if (inFile.shortcuts != service.shortcuts) {
        if (service.shortcuts.isEmpty())
            ini.DeleteKey(section, u"Shortcut"_s);
        else
            ini.WriteString(section, u"Shortcut"_s, ShortcutsValue(service.shortcuts));
    }
    // Values that read as wanted one by one but not together.
    if (!readsAs(ServiceInSection(ini, section), service))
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

// The folded names of the service sections the save leaves as they are:
// those loading left alone, which the file still tells. Only a file with a
// service section that no service keeps can hold one: when every service
// section is a service's, there is nothing to read again.
QSet<QString> keptSections(IniFile &ini, const QStringList &sections)
{
    QSet<QString> ofServices;
    for (int c = 1; c <= CategoryCount; ++c)
        for (const OwnService &service : OwnServices(c))
            ofServices.insert(FoldedIniName(service.section));
    const bool unkept = std::any_of(sections.cbegin(), sections.cend(), [&](const QString &s) {
        return ParseServiceSectionName(s) && !ofServices.contains(FoldedIniName(s));
    });
    QSet<QString> kept;
    if (unkept)
        for (const QString &section : ScanServiceSections(ini).kept)
            kept.insert(FoldedIniName(section));
    return kept;
}

// Each service's section number, when it has a section of its category that
// no service before it has and the save does not leave alone; -1 otherwise.
struct OwnSections {
    QList<qint64> numbers[CategoryCount + 1];
    QSet<QString> used; // folded
};

OwnSections ownSections(const QSet<QString> &kept)
{
    OwnSections own;
    for (int c = 1; c <= CategoryCount; ++c) {
        for (const OwnService &service : OwnServices(c)) {
            const std::optional<ServiceSectionName> name = ParseServiceSectionName(service.section);
            const QString folded = FoldedIniName(service.section);
            const bool its =
                name && name->category == c && !kept.contains(folded) && !own.used.contains(folded);
            if (its)
                own.used.insert(folded);
            own.numbers[c] << (its ? name->number : -1);
        }
    }
    return own;
}

// The file's sections after the sections of removed services went: the
// names taken, and each one's place among the file's sections.
struct FileSections {
    QSet<QString> taken;                // folded
    QHash<QString, qsizetype> position; // folded name -> place in the file
    qsizetype count = 0;
};

FileSections eraseRemovedServices(IniFile &ini, const QStringList &sections,
                                  const QSet<QString> &kept, const QSet<QString> &used)
{
    FileSections file{used, {}, sections.size()};
    for (qsizetype k = 0; k < sections.size(); ++k) {
        const QString folded = FoldedIniName(sections[k]);
        if (ParseServiceSectionName(sections[k]) && !kept.contains(folded) &&
            !used.contains(folded)) {
            ini.EraseSection(sections[k]);
            continue;
        }
        file.taken.insert(folded);
        file.position.insert(folded, k);
    }
    return file;
}

// Gives the services that keep their lines their new names, in two steps, so
// that no two sections share a name on the way when the category is
// numbered again.
void renameSections(IniFile &ini, const QList<OwnService> &services, const QList<qint64> &numbers,
                    const QStringList &names, FileSections &file)
{
    QList<std::pair<qsizetype, QString>> renamed;
    for (qsizetype i = 0; i < services.size(); ++i) {
        const QString &section = services[i].section;
        if (numbers[i] < 0 || names[i] == section ||
            !file.position.contains(FoldedIniName(section)))
            continue;
        QString passing = names[i] + u" (renumbered)"_s;
        while (file.taken.contains(FoldedIniName(passing)))
            passing += u'+';
        file.taken.insert(FoldedIniName(passing));
        ini.RenameSection(section, passing);
        renamed.append({i, passing});
    }
    for (const auto &[i, passing] : std::as_const(renamed))
        ini.RenameSection(passing, names[i]);
}

// Category c's services in their sections: named, renamed, then written.
QStringList saveCategory(IniFile &ini, int c, const QList<qint64> &numbers,
                         const QSet<QString> &kept, FileSections &file)
{
    const QList<OwnService> &services = OwnServices(c);
    // A section written anew goes to the end of the file.
    QList<Place> places;
    for (qsizetype i = 0; i < services.size(); ++i)
        places << Place{numbers[i],
                        file.position.value(FoldedIniName(services[i].section), file.count + i)};
    const QStringList names = sectionNames(c, services, places, file.taken, kept);
    renameSections(ini, services, numbers, names, file);
    for (qsizetype i = 0; i < services.size(); ++i) {
        const bool inItsSection =
            numbers[i] >= 0 && file.position.contains(FoldedIniName(services[i].section));
        if (inItsSection)
            updateService(ini, names[i], services[i]);
        else
            writeService(ini, names[i], services[i]);
    }
    return names;
}

// Hidden services: a value that names the rows hidden stays as it is.
void saveHiddenRows(IniFile &ini)
{
    bool removed = false;
    for (int c = 1; c <= CategoryCount; ++c) {
        const QString key = HiddenServicesKey(c);
        const QList<int> named =
            HiddenRowsIn(c, ini.ReadString(HiddenServicesSection, key, QString()));
        // Compared element by element: QList's own comparison hands an empty
        // list's null data to memcmp.
        if (std::equal(named.cbegin(), named.cend(), HiddenRows(c).cbegin(), HiddenRows(c).cend()))
            continue;
        if (HiddenRows(c).isEmpty()) {
            ini.DeleteKey(HiddenServicesSection, key);
            removed = true;
            continue;
        }
        QStringList homes;
        for (const int n : HiddenRows(c))
            homes << QLatin1String(HomeTable[c][n]);
        ini.WriteString(HiddenServicesSection, key, homes.join(u' '));
    }
    if (removed && ini.ReadSection(HiddenServicesSection).isEmpty())
        ini.EraseSection(HiddenServicesSection);
}

} // namespace

SavedServices SaveOwnServices(IniFile &ini)
{
    // Names are looked up as names compare, in a time independent of how
    // many there are.
    const QStringList sections = ini.ReadSections();
    const QSet<QString> kept = keptSections(ini, sections);
    const OwnSections own = ownSections(kept);
    // The sections of services removed go; every other section stays, and
    // its name is taken.
    FileSections file = eraseRemovedServices(ini, sections, kept, own.used);
    SavedServices saved;
    for (int c = 1; c <= CategoryCount; ++c)
        saved.sections[c] = saveCategory(ini, c, own.numbers[c], kept, file);
    saveHiddenRows(ini);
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
