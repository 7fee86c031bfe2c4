#include "settings/serviceSettings.h"

#include "catalogue/ownServices.h"
#include "catalogue/serviceCheck.h"
#include "settings/iniFile.h"
#include "settings/iniLine.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace
{

const QString HiddenSection = QStringLiteral("Hidden Services");

QString typeKey(int c)
{
    return QStringLiteral("Type%1").arg(c);
}

QString serviceSection(int c, int number)
{
    return QStringLiteral("Type%1 Service %2").arg(c).arg(number);
}

const QRegularExpression &serviceSectionPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*Type([1-6]) Service (\\d{1,9})\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Sections that looked like services but held none that could be used: they
// stay in the file untouched, and new sections do not take their names. By
// their names as names compare.
QSet<QString> &keptSections()
{
    static QSet<QString> sections;
    return sections;
}

void keep(const QString &section)
{
    keptSections().insert(FoldedIniName(section.trimmed()));
}

bool isKept(const QString &section)
{
    return keptSections().contains(FoldedIniName(section.trimmed()));
}

} // namespace

void LoadOwnServices(IniFile &ini)
{
    keptSections().clear();
    for (int c = 1; c <= CategoryCount; ++c) {
        QList<int> hidden;
        const QString value = ini.ReadString(HiddenSection, typeKey(c), QString());
        for (const QString &home : value.split(u' ', Qt::SkipEmptyParts))
            for (int n = 1; n < CategoryRowCount[c]; ++n)
                if (home == QLatin1String(HomeTable[c][n]))
                    hidden << n;
        SetHiddenRows(c, hidden);
    }

    struct Found {
        int category;
        qint64 number;
        OwnService service;
    };
    QList<Found> found;
    QSet<QString> names[CategoryCount + 1];
    QSet<QString> addresses[CategoryCount + 1];
    for (const QString &section : ini.ReadSections()) {
        const QRegularExpressionMatch match = serviceSectionPattern().match(section);
        if (!match.hasMatch())
            continue;
        OwnService service;
        service.name = ini.ReadString(section, QStringLiteral("Name"), QString());
        service.homePage = ini.ReadString(section, QStringLiteral("HomePage"), QString());
        service.searchAddress = ini.ReadString(section, QStringLiteral("Search"), QString());
        service.encoding =
            ini.ReadString(section, QStringLiteral("Encoding"), QStringLiteral("UTF-8"));
        if (service.encoding.trimmed().isEmpty())
            service.encoding = QStringLiteral("UTF-8");
        service.picture = ini.ReadString(section, QStringLiteral("Picture"), QString());
        const int c = match.captured(1).toInt();
        if (!CheckService(service).ok()) {
            keep(section);
            continue;
        }
        service = CompletedService(service);
        // A second service of one name or address is not a service of its own.
        const QString name = service.name.toCaseFolded();
        const QString address = service.searchAddress.isEmpty()
                                    ? QLatin1String("home ") + service.homePage
                                    : service.searchAddress;
        if (names[c].contains(name) || addresses[c].contains(address)) {
            keep(section);
            continue;
        }
        names[c].insert(name);
        addresses[c].insert(address);
        found.append({c, match.captured(2).toLongLong(), service});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.category != b.category ? a.category < b.category : a.number < b.number;
    });
    QList<OwnService> services[CategoryCount + 1];
    for (const Found &f : found)
        services[f.category].append(f.service);
    for (int c = 1; c <= CategoryCount; ++c)
        SetOwnServices(c, services[c]);
}

void SaveOwnServices(IniFile &ini)
{
    for (const QString &section : ini.ReadSections())
        if (serviceSectionPattern().match(section).hasMatch() && !isKept(section))
            ini.EraseSection(section);
    for (int c = 1; c <= CategoryCount; ++c) {
        int number = 0;
        for (const OwnService &service : OwnServices(c)) {
            do
                ++number;
            while (isKept(serviceSection(c, number)));
            const QString section = serviceSection(c, number);
            ini.WriteString(section, QStringLiteral("Name"), service.name);
            ini.WriteString(section, QStringLiteral("HomePage"), service.homePage);
            ini.WriteString(section, QStringLiteral("Search"), service.searchAddress);
            ini.WriteString(section, QStringLiteral("Encoding"), service.encoding);
            if (!service.picture.isEmpty())
                ini.WriteString(section, QStringLiteral("Picture"), service.picture);
        }
    }

    bool anyHidden = false;
    for (int c = 1; c <= CategoryCount; ++c) {
        QStringList homes;
        for (const int n : HiddenRows(c))
            homes << QLatin1String(HomeTable[c][n]);
        if (homes.isEmpty()) {
            ini.DeleteKey(HiddenSection, typeKey(c));
        } else {
            ini.WriteString(HiddenSection, typeKey(c), homes.join(u' '));
            anyHidden = true;
        }
    }
    if (!anyHidden && ini.ReadSection(HiddenSection).isEmpty())
        ini.EraseSection(HiddenSection);
}
