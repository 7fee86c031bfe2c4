// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/mimeApps.h"

#include "platform/desktop/desktopEntry.h"
#include "platform/desktop/keyFile.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace
{

// One folder's say: its mimeapps.list files (the current desktops' own
// first) and, for applications folders, the older defaults.list, which names
// defaults only, and the cache of the entries' types.
struct AssociationFolder {
    QStringList lists;
    QString defaultsList;
    QString mimeInfoCache;
};

QList<AssociationFolder> AssociationFolders(const XdgDirectories &dirs)
{
    QStringList configFolders{dirs.configHome};
    configFolders << dirs.configDirs;
    QStringList applicationFolders{dirs.dataHome + u"/applications"_s};
    for (const QString &dataDir : dirs.dataDirs)
        applicationFolders << dataDir + u"/applications"_s;

    const auto listsIn = [&dirs](const QString &folder) {
        QStringList lists;
        for (const QString &desktop : dirs.desktopNames)
            lists << folder + u'/' + desktop + u"-mimeapps.list"_s;
        lists << folder + u"/mimeapps.list"_s;
        return lists;
    };
    QList<AssociationFolder> folders;
    for (const QString &folder : std::as_const(configFolders))
        folders << AssociationFolder{listsIn(folder), QString(), QString()};
    for (const QString &folder : std::as_const(applicationFolders))
        folders << AssociationFolder{listsIn(folder), folder + u"/defaults.list"_s,
                                     folder + u"/mimeinfo.cache"_s};
    return folders;
}

QStringList ListValue(const KeyFile &file, const QString &group, const QString &key)
{
    return SplitKeyFileList(file.value(group).value(key));
}

} // namespace

QStringList ApplicationsForType(const QString &contentType, const XdgDirectories &dirs)
{
    const QString defaultsGroup = QStringLiteral("Default Applications");
    const QString addedGroup = QStringLiteral("Added Associations");
    const QString removedGroup = QStringLiteral("Removed Associations");

    QStringList defaults;
    QStringList associated;
    QSet<QString> removed;
    const auto associate = [&](const QStringList &ids) {
        for (const QString &id : ids)
            if (!removed.contains(id))
                associated << id;
    };
    for (const AssociationFolder &folder : AssociationFolders(dirs)) {
        for (const QString &list : folder.lists) {
            const KeyFile file = ReadKeyFile(list, MaxListFileSize);
            if (file.isEmpty())
                continue;
            defaults << ListValue(file, defaultsGroup, contentType);
            associate(ListValue(file, addedGroup, contentType));
            for (const QString &id : ListValue(file, removedGroup, contentType))
                removed.insert(id);
        }
        if (!folder.defaultsList.isEmpty())
            defaults << ListValue(ReadKeyFile(folder.defaultsList, MaxListFileSize), defaultsGroup,
                                  contentType);
        if (!folder.mimeInfoCache.isEmpty())
            associate(ListValue(ReadKeyFile(folder.mimeInfoCache, MaxListFileSize),
                                QStringLiteral("MIME Cache"), contentType));
    }
    return defaults + associated;
}

QStringList AssociationFiles(const XdgDirectories &dirs)
{
    QStringList files;
    for (const AssociationFolder &folder : AssociationFolders(dirs)) {
        files << folder.lists;
        if (!folder.defaultsList.isEmpty())
            files << folder.defaultsList << folder.mimeInfoCache;
    }
    return files;
}

QString DefaultApplicationForType(const QString &contentType, const XdgDirectories &dirs)
{
    for (const QString &id : ApplicationsForType(contentType, dirs))
        if (InstalledApplicationExec(id, dirs))
            return id;
    return {};
}

QString DefaultBrowserId(const XdgDirectories &dirs)
{
    const QString id = DefaultApplicationForType(QStringLiteral("x-scheme-handler/http"), dirs);
    return id.isEmpty() ? DefaultApplicationForType(QStringLiteral("text/html"), dirs) : id;
}
