// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/engineSources.h"

#include "platform/desktop/keyFile.h"
#include "servicefiles/readingGivenUp.h"
#include "servicefiles/serviceFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

struct ChromiumBrowser {
    QStringView name;
    QStringView folder;  // under the configuration folder
    QStringView flatpak; // the Flatpak's id, if it has one
};

const ChromiumBrowser ChromiumBrowsers[] = {
    {u"Chromium", u"chromium", u"org.chromium.Chromium"},
    {u"Google Chrome", u"google-chrome", u"com.google.Chrome"},
    {u"Google Chrome Beta", u"google-chrome-beta", {}},
    {u"Google Chrome Dev", u"google-chrome-unstable", {}},
    {u"Brave", u"BraveSoftware/Brave-Browser", u"com.brave.Browser"},
    {u"Vivaldi", u"vivaldi", u"com.vivaldi.Vivaldi"},
    {u"Vivaldi Snapshot", u"vivaldi-snapshot", {}},
    {u"Microsoft Edge", u"microsoft-edge", u"com.microsoft.Edge"},
    {u"Microsoft Edge Beta", u"microsoft-edge-beta", {}},
    {u"Microsoft Edge Dev", u"microsoft-edge-dev", {}},
    {u"Opera", u"opera", u"com.opera.Opera"},
    {u"Opera Beta", u"opera-beta", {}},
    {u"Opera Developer", u"opera-developer", {}},
};

// Folders and files here are other programs': only looked at, and at most
// this many profiles of one browser, shortcuts of one folder.
constexpr int MaxEntries = 2000;

// The notice of a browser's profiles past the cap.
QString leftOutProfilesText(const QString &browser, qsizetype count)
{
    return QCoreApplication::translate("EngineSources",
                                       "%1: %2 profiles were left out; at most %3 are listed.")
        .arg(browser, QString::number(count), QString::number(MaxEntries));
}

// The first `MaxEntries` of the names, ordered as a person counts ("Profile
// 10" after "Profile 9"); the rest is only counted, in `notices`.
QStringList cappedProfiles(QStringList names, const QString &browser, QStringList *notices)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    if (names.size() > MaxEntries && notices)
        *notices << leftOutProfilesText(browser, names.size() - MaxEntries);
    return names.mid(0, MaxEntries);
}

bool isFile(const QString &path)
{
    // stat() only: a FIFO or a device is found, and refused when read.
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// The names the browser shows for its profiles, from its "Local State".
QHash<QString, QString> chromiumProfileNames(const QString &folder)
{
    QHash<QString, QString> names;
    const std::optional<QByteArray> bytes =
        ReadSourceFile(folder + u"/Local State"_s, 4 * 1024 * 1024, nullptr);
    if (!bytes)
        return names;
    const QJsonObject cache = QJsonDocument::fromJson(*bytes)
                                  .object()
                                  .value(u"profile"_s)
                                  .toObject()
                                  .value(u"info_cache"_s)
                                  .toObject();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        const QString name = it.value().toObject().value(u"name"_s).toString();
        if (!name.trimmed().isEmpty())
            names.insert(it.key(), name.trimmed());
    }
    return names;
}

void addChromium(QList<EngineSource> &sources, const QString &browser, const QString &folder,
                 QStringList *notices)
{
    if (!QFileInfo(folder).isDir())
        return;
    const QHash<QString, QString> names = chromiumProfileNames(folder);
    const auto add = [&](const QString &profile, const QString &path) {
        EngineSource source;
        source.kind = EngineSource::Kind::Chromium;
        const QString shown = names.value(profile, profile);
        source.title = shown.isEmpty() ? browser : browser + u", "_s + shown;
        source.path = path;
        sources << source;
    };
    // Opera keeps a profile in the folder itself.
    if (isFile(folder + u"/Web Data"_s))
        add(QString(), folder + u"/Web Data"_s);
    const QStringList profiles = cappedProfiles(
        QDir(folder).entryList({u"Default"_s, u"Profile *"_s}, QDir::Dirs | QDir::NoDotAndDotDot),
        browser, notices);
    for (const QString &profile : profiles) {
        const QString path = folder + u'/' + profile + u"/Web Data"_s;
        if (isFile(path))
            add(profile, path);
    }
}

void addFirefox(QList<EngineSource> &sources, const QString &browser, const QString &folder,
                QSet<QString> &seen, QStringList *notices)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || seen.contains(canonical))
        return;
    seen.insert(canonical);
    const KeyFile ini = ReadKeyFile(folder + u"/profiles.ini"_s, MaxListFileSize);
    QStringList groups;
    for (auto it = ini.begin(); it != ini.end(); ++it)
        if (it.key().startsWith(u"Profile"_s))
            groups << it.key();
    for (const QString &group : cappedProfiles(groups, browser, notices)) {
        const KeyFileGroup &profile = ini[group];
        const QString path = profile.value(u"Path"_s).trimmed();
        if (path.isEmpty())
            continue;
        const bool relative = profile.value(u"IsRelative"_s).trimmed() != u'0';
        const QString dir = relative ? folder + u'/' + path : path;
        const QString file = dir + u"/search.json.mozlz4"_s;
        if (!isFile(file))
            continue;
        EngineSource source;
        source.kind = EngineSource::Kind::Firefox;
        const QString name = profile.value(u"Name"_s).trimmed();
        source.title = browser + u", "_s + (name.isEmpty() ? path : name);
        source.path = file;
        sources << source;
    }
}

} // namespace

QList<EngineSource> FindEngineSources(const QString &home, const XdgDirectories &xdg,
                                      QStringList *notices)
{
    QList<EngineSource> sources;
    for (const ChromiumBrowser &browser : ChromiumBrowsers) {
        const QString name = browser.name.toString();
        const QString folder = browser.folder.toString();
        addChromium(sources, name, xdg.configHome + u'/' + folder, notices);
        if (!browser.flatpak.isEmpty())
            addChromium(sources, name + u" (Flatpak)"_s,
                        home + u"/.var/app/"_s + browser.flatpak.toString() + u"/config/"_s +
                            folder,
                        notices);
        if (folder == u"chromium"_s)
            addChromium(sources, name + u" (Snap)"_s, home + u"/snap/chromium/common/chromium"_s,
                        notices);
    }
    QSet<QString> seen;
    addFirefox(sources, u"Firefox"_s, home + u"/.mozilla/firefox"_s, seen, notices);
    addFirefox(sources, u"Firefox"_s, xdg.configHome + u"/mozilla/firefox"_s, seen, notices);
    addFirefox(sources, u"Firefox (Flatpak)"_s,
               home + u"/.var/app/org.mozilla.firefox/.mozilla/firefox"_s, seen, notices);
    addFirefox(sources, u"Firefox (Snap)"_s, home + u"/snap/firefox/common/.mozilla/firefox"_s,
               seen, notices);
    addFirefox(sources, u"LibreWolf"_s, home + u"/.librewolf"_s, seen, notices);

    EngineSource shortcuts;
    shortcuts.kind = EngineSource::Kind::WebShortcuts;
    shortcuts.title = QCoreApplication::translate("EngineSources", "Web shortcuts");
    const QStringList bases = QStringList{xdg.dataHome} + xdg.dataDirs;
    for (const QString &sub : {u"/kf6/searchproviders"_s, u"/kservices5/searchproviders"_s})
        for (const QString &base : bases)
            if (QFileInfo(base + sub).isDir() && !shortcuts.folders.contains(base + sub))
                shortcuts.folders << base + sub;
    if (!shortcuts.folders.isEmpty())
        sources << shortcuts;
    return sources;
}

QList<EngineSource> FindEngineSources(QStringList *notices)
{
    return FindEngineSources(QDir::homePath(), XdgDirectoriesFromEnvironment(), notices);
}

EngineList ReadEngineSource(const EngineSource &source)
{
    if (source.kind == EngineSource::Kind::WebShortcuts)
        return ReadWebShortcutFolders(source.folders);
    return ReadBrowserEngineFile(source.path);
}

EngineList ReadWebShortcutFolders(const QStringList &folders)
{
    EngineList list;
    QSet<QString> taken;
    for (const QString &folder : folders) {
        const QStringList files =
            QDir(folder).entryList({u"*.desktop"_s}, QDir::Files | QDir::System, QDir::Name);
        if (files.size() > MaxEntries) {
            const QString leftOut =
                QCoreApplication::translate(
                    "EngineSources",
                    "%1 more web shortcuts in %2 were left out: at most %3 of one folder are read.")
                    .arg(QString::number(files.size() - MaxEntries), folder,
                         QString::number(MaxEntries));
            list.notice = list.notice.isEmpty() ? leftOut : list.notice + u'\n' + leftOut;
        }
        for (const QString &file : files.mid(0, MaxEntries)) {
            if (ReadingGivenUp())
                return {};
            if (taken.contains(file))
                continue; // a file of this name earlier in the list wins
            taken.insert(file);
            QString error;
            const std::optional<QByteArray> bytes =
                ReadSourceFile(folder + u'/' + file, MaxServiceFileSize, &error);
            if (!bytes) {
                list.engines << ServiceItem{file.chopped(8), QString(), std::nullopt, error};
                continue;
            }
            if (std::optional<ServiceItem> engine = ReadWebShortcutEngine(*bytes))
                list.engines << *engine;
        }
    }
    std::stable_sort(list.engines.begin(), list.engines.end(),
                     [](const ServiceItem &a, const ServiceItem &b) {
                         return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                     });
    return list;
}
