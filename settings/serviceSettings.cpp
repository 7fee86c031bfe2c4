#include "settings/serviceSettings.h"

#include "catalogue/ownServices.h"
#include "catalogue/serviceCheck.h"
#include "settings/iniFile.h"
#include "settings/iniLine.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

const QString HiddenSection = u"Hidden Services"_s;

QString typeKey(int c)
{
    return u"Type%1"_s.arg(c);
}

QString serviceSection(int c, int number)
{
    return u"Type%1 Service %2"_s.arg(c).arg(number);
}

const QRegularExpression &serviceSectionPattern()
{
    static const QRegularExpression pattern(u"^\\s*Type([1-6]) Service (\\d{1,9})\\s*$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

ServiceSections LoadOwnServices(IniFile &ini)
{
    ServiceSections sections;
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
        service.name = ini.ReadString(section, u"Name"_s, QString());
        service.homePage = ini.ReadString(section, u"HomePage"_s, QString());
        service.searchAddress = ini.ReadString(section, u"Search"_s, QString());
        service.encoding = ini.ReadString(section, u"Encoding"_s, u"UTF-8"_s);
        if (service.encoding.trimmed().isEmpty())
            service.encoding = u"UTF-8"_s;
        service.picture = ini.ReadString(section, u"Picture"_s, QString());
        const int c = match.captured(1).toInt();
        if (!CheckService(service).ok()) {
            sections.kept << section.trimmed();
            continue;
        }
        service = CompletedService(service);
        // A second service of one name or address is not a service of its own.
        const QString name = service.name.toCaseFolded();
        const QString address =
            service.searchAddress.isEmpty() ? u"home "_s + service.homePage : service.searchAddress;
        if (names[c].contains(name) || addresses[c].contains(address)) {
            sections.kept << section.trimmed();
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
    return sections;
}

void SaveOwnServices(IniFile &ini, const ServiceSections &loaded)
{
    // Looked up by their names as names compare, in a time independent of
    // how many there are.
    QSet<QString> kept;
    for (const QString &section : loaded.kept)
        kept.insert(FoldedIniName(section));
    const auto isKept = [&kept](const ServiceSections &, const QString &section) {
        return kept.contains(FoldedIniName(section.trimmed()));
    };
    for (const QString &section : ini.ReadSections())
        if (serviceSectionPattern().match(section).hasMatch() && !isKept(loaded, section))
            ini.EraseSection(section);
    for (int c = 1; c <= CategoryCount; ++c) {
        int number = 0;
        for (const OwnService &service : OwnServices(c)) {
            do
                ++number;
            while (isKept(loaded, serviceSection(c, number)));
            const QString section = serviceSection(c, number);
            ini.WriteString(section, u"Name"_s, service.name);
            ini.WriteString(section, u"HomePage"_s, service.homePage);
            ini.WriteString(section, u"Search"_s, service.searchAddress);
            ini.WriteString(section, u"Encoding"_s, service.encoding);
            if (!service.picture.isEmpty())
                ini.WriteString(section, u"Picture"_s, service.picture);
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
