// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/serviceSections.h"

#include "catalogue/serviceCheck.h"
#include "catalogue/serviceShortcuts.h"
#include "settings/iniFile.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

const QString HiddenServicesSection = u"Hidden Services"_s;

QString HiddenServicesKey(int c)
{
    return u"Type%1"_s.arg(c);
}

namespace
{

const QRegularExpression &serviceSectionPattern()
{
    static const QRegularExpression pattern(u"^\\s*Type([1-6]) Service (\\d{1,9})\\s*$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

bool isPatternBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The pattern's match for a name of ASCII characters, read by hand: the
// settings file is asked about each of its sections at every start.
std::optional<ServiceSectionName> asciiServiceSectionName(QStringView name)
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
    return ServiceSectionName{category.unicode() - u'0', number};
}

} // namespace

std::optional<ServiceSectionName> ParseServiceSectionName(const QString &section)
{
    if (std::all_of(section.begin(), section.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return asciiServiceSectionName(section);
    const QRegularExpressionMatch match = serviceSectionPattern().match(section);
    if (!match.hasMatch())
        return std::nullopt;
    return ServiceSectionName{match.captured(1).toInt(), match.captured(2).toLongLong()};
}

OwnService ServiceInSection(IniFile &ini, const QString &section)
{
    static const QStringList keys{u"Name"_s,     u"HomePage"_s, u"Search"_s,
                                  u"Encoding"_s, u"Picture"_s,  u"Shortcut"_s};
    static const QStringList defaults{QString(),  QString(), QString(),
                                      u"UTF-8"_s, QString(), QString()};
    const QStringList values = ini.ReadStrings(section, keys, defaults);
    OwnService service;
    service.name = values[0];
    service.homePage = values[1];
    service.searchAddress = values[2];
    service.encoding = values[3];
    if (service.encoding.trimmed().isEmpty())
        service.encoding = u"UTF-8"_s;
    service.picture = values[4];
    // Entries that are no shortcut are left out; the service stays.
    service.shortcuts = ShortcutsIn(values[5]);
    return service;
}

QList<int> HiddenRowsIn(int c, const QString &value)
{
    QList<int> hidden;
    for (const QString &home : value.split(u' ', Qt::SkipEmptyParts))
        for (int n = 1; n < CategoryRowCount[c]; ++n)
            if (home == QLatin1String(HomeTable[c][n]) && !hidden.contains(n))
                hidden << n;
    std::sort(hidden.begin(), hidden.end());
    return hidden;
}

ScannedServiceSections ScanServiceSections(IniFile &ini)
{
    ScannedServiceSections scanned;
    DuplicateFinder duplicates[CategoryCount + 1];
    // A shortcut names the first service that has it, in any category.
    ShortcutTable shortcuts;
    for (const QString &section : ini.ReadSections()) {
        const std::optional<ServiceSectionName> sectionName = ParseServiceSectionName(section);
        if (!sectionName)
            continue;
        OwnService service = ServiceInSection(ini, section);
        const int c = sectionName->category;
        if (!CheckService(service).ok()) {
            scanned.kept << section;
            continue;
        }
        service = CompletedService(service);
        // A second service of one name or address is not a service of its own.
        if (duplicates[c].duplicateOf(service) >= 0) {
            scanned.kept << section;
            continue;
        }
        duplicates[c].append(service);
        service.shortcuts.removeIf([&shortcuts](const QString &shortcut) {
            return shortcuts.owner(shortcut).has_value();
        });
        shortcuts.add(c, 0, service);
        service.section = section;
        scanned.found.append({c, sectionName->number, service});
    }
    return scanned;
}
