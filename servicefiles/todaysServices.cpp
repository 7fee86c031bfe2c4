// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/todaysServices.h"

#include "catalogue/categories.h"
#include "platform/desktop/programFile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{

// The folder of each category, in the categories' order.
const QStringView CategoryFolders[] = {u"pages",   u"images", u"news",
                                       u"peoples", u"mp3",    u"software"};

QString &folderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString TodaysServicesFolder(const QString &programFolder)
{
    // The installed folder as the install lays it out relative to the
    // program's, then a build folder's copy.
    for (const QString &relative : {QStringLiteral(ORVANTA_SERVICES_FROM_PROGRAM), u"services"_s}) {
        const QFileInfo folder(programFolder + u'/' + relative);
        if (folder.isDir())
            return QDir::cleanPath(folder.absoluteFilePath());
    }
    return QString();
}

QString TodaysServicesFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return TodaysServicesFolder(QFileInfo(ProgramFilePath()).absolutePath());
}

ScopedOverride<QString> UseTodaysServicesFolder(QString folder)
{
    return ScopedOverride<QString>(folderOverride(), std::move(folder));
}

QList<EngineSource> TodaysServiceSources(const QString &folder)
{
    QList<EngineSource> sources;
    if (folder.isEmpty())
        return sources;
    for (int c = 1; c <= CategoryCount; ++c) {
        const QString path = folder + u'/' + CategoryFolders[c - 1].toString();
        if (!QFileInfo(path).isDir())
            continue;
        EngineSource source;
        source.kind = EngineSource::Kind::WebShortcuts;
        source.title = CategoryCaption(c);
        source.folders = {path};
        source.category = c;
        sources << source;
    }
    return sources;
}
