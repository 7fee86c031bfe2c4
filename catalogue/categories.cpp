// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/categories.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{

// Entry 0 exists only so that the category number indexes the table.
// Constant data, ready before any other file's start-up code asks for a
// name (the command line's option table is built from it).
constexpr QStringView Names[CategoryCount + 1] = {
    u"", u"Pages", u"Images", u"News", u"Peoples", u"MP3", u"Software",
};

} // namespace

QString CategoryName(int c)
{
    return c >= 1 && c <= CategoryCount ? Names[c].toString() : QString();
}

QString CategoryCaption(int c)
{
    static const char *const captions[CategoryCount + 1] = {
        "",
        QT_TRANSLATE_NOOP("TServicesForm", "Pages"),
        QT_TRANSLATE_NOOP("TServicesForm", "Images"),
        QT_TRANSLATE_NOOP("TServicesForm", "News"),
        QT_TRANSLATE_NOOP("TServicesForm", "Peoples"),
        QT_TRANSLATE_NOOP("TServicesForm", "MP3"),
        QT_TRANSLATE_NOOP("TServicesForm", "Software"),
    };
    return c >= 1 && c <= CategoryCount ? QCoreApplication::translate("TServicesForm", captions[c])
                                        : QString();
}

int CategoryNamed(const QString &name)
{
    for (int c = 1; c <= CategoryCount; ++c) {
        if (name.compare(Names[c], Qt::CaseInsensitive) == 0 || name == QString::number(c))
            return c;
    }
    return 0;
}

QString CategoryNameList()
{
    QStringList names;
    for (int c = 1; c <= CategoryCount; ++c)
        names << Names[c].toString();
    return names.join(u", "_s);
}
