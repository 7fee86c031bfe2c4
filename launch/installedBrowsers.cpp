// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/installedBrowsers.h"

#include "launch/browser.h"
#include "platform/desktop/desktopEntry.h"
#include "platform/desktop/desktopRegistry.h"
#include "platform/desktop/keyFile.h"
#include "platform/desktop/mimeApps.h"
#include "platform/desktop/windowsCommandLine.h"
#include "platform/safeFileRead.h"
#include "platform/visibleText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace
{

const QString WebAddresses = u"x-scheme-handler/http"_s;

// A localised key of a desktop entry ("Name[de]"), else the plain one.
QString LocalisedValue(const KeyFileGroup &entry, const QString &key)
{
    const QString locale = QLocale().name(); // "de_DE"
    for (const QString &suffix : {locale, locale.section(u'_', 0, 0)}) {
        const QString value = entry.value(key + u'[' + suffix + u']');
        if (!suffix.isEmpty() && !value.isEmpty())
            return UnescapeKeyFileString(value);
    }
    return UnescapeKeyFileString(entry.value(key));
}

// Why the program cannot be handed over exactly.
QString uncarriedText(const QString &program)
{
    return QCoreApplication::translate(
               "BrowserChoice",
               "It cannot be started: the path of its program, %1, holds the sign %2, which "
               "Orvanta cannot hand over exactly.")
        .arg(program, program.contains(u'"') ? u"\""_s : u"%"_s);
}

std::optional<InstalledBrowser> BrowserWithId(const QString &id, const XdgDirectories &dirs,
                                              bool listed)
{
    const std::optional<QString> exec = InstalledApplicationExec(id, dirs);
    // Listed, a browser that cannot be started says why rather than missing.
    const QString uncarried = !exec && listed ? UncarriedProgram(id, dirs) : QString();
    if (!exec && uncarried.isEmpty())
        return std::nullopt;
    const KeyFileGroup entry =
        ReadKeyFile(DesktopEntryPath(id, dirs), MaxDesktopEntrySize).value(u"Desktop Entry"_s);
    if (listed && UnescapeKeyFileString(entry.value(u"NoDisplay"_s)) == u"true"_s)
        return std::nullopt;
    const QStringList words =
        exec ? WithoutFieldCodes(ParseExecLine(*exec)) : QStringList{uncarried};
    if (words.isEmpty())
        return std::nullopt;
    InstalledBrowser browser;
    browser.id = id;
    if (!exec)
        browser.refusal = uncarriedText(VisibleText(uncarried));
    // One row each, showing what it holds: a name is the entry's to choose.
    browser.name = VisibleText(LocalisedValue(entry, u"Name"_s));
    if (browser.name.isEmpty())
        browser.name = id;
    browser.icon = UnescapeKeyFileString(entry.value(u"Icon"_s));
    browser.program = words.first();
    browser.arguments = words.mid(1);
    return browser;
}

} // namespace

QList<InstalledBrowser> InstalledBrowsers(const XdgDirectories &dirs)
{
    QList<InstalledBrowser> browsers;
    QSet<QString> seen;
    for (const QString &id : ApplicationsForType(WebAddresses, dirs)) {
        if (seen.contains(id))
            continue;
        seen.insert(id);
        if (std::optional<InstalledBrowser> browser = BrowserWithId(id, dirs, true))
            browsers << *browser;
    }
    return browsers;
}

QString DesktopDefaultBrowserName(const XdgDirectories &dirs)
{
    const QString id = DefaultBrowserId(dirs);
    if (id.isEmpty())
        return {};
    const std::optional<InstalledBrowser> browser = BrowserWithId(id, dirs, false);
    return browser ? browser->name : QString();
}

std::optional<InstalledBrowser> InstalledBrowserWithId(const QString &id,
                                                       const XdgDirectories &dirs)
{
    return BrowserWithId(id, dirs, false);
}

std::optional<InstalledBrowser> InstalledWebBrowserWithId(const QString &id,
                                                          const XdgDirectories &dirs)
{
    if (!ApplicationsForType(WebAddresses, dirs).contains(id))
        return std::nullopt;
    return BrowserWithId(id, dirs, false);
}

const BrowserFamily *FamilyOfBrowserProgram(const QString &program)
{
    if (const BrowserFamily *family = FamilyOfProgram(program))
        return family;
    const QString path = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return nullptr;
    return FamilyOfProgram(QFileInfo(path).canonicalFilePath());
}

BrowserToStart DefaultBrowserToStart()
{
    QString program = BrowserPath;
    if (program.size() >= 2 && program.startsWith(u'"') && program.endsWith(u'"'))
        program = program.mid(1, program.size() - 2);
    return {program, SplitWindowsCommandLine(BrowserArgs), FamilyOfBrowserProgram(program)};
}

BrowserToStart BrowserToStartOf(const InstalledBrowser &browser)
{
    return {browser.program, browser.arguments, FamilyOfBrowserProgram(browser.program)};
}

QStringList DefaultBrowserTrouble(const XdgDirectories &dirs)
{
    QStringList trouble;
    for (const QString &file : AssociationFiles(dirs)) {
        const QFileInfo info(file);
        if (info.isFile() && info.size() > MaxListFileSize)
            trouble << QCoreApplication::translate(
                           "BrowserChoice", "The desktop's file of default programs %1 is too "
                                            "large to read. %2")
                           .arg(file, FileTooLargeText(MaxListFileSize));
    }
    // As DefaultBrowserId looks, up to the browser it finds.
    for (const QString &type : {WebAddresses, u"text/html"_s}) {
        for (const QString &id : ApplicationsForType(type, dirs)) {
            if (InstalledApplicationExec(id, dirs))
                return trouble;
            const QString program = UncarriedProgram(id, dirs);
            const QChar sign = program.contains(u'"') ? u'"' : u'%';
            const QString line =
                QCoreApplication::translate(
                    "BrowserChoice",
                    "The desktop's browser %1 cannot be started: the path of its program, %2, "
                    "holds the sign %3, which Orvanta cannot hand over exactly.")
                    .arg(id, program, sign);
            if (!program.isEmpty() && !trouble.contains(line))
                trouble << line;
        }
    }
    return trouble;
}

OfferedOptions OptionsOfferedFor(const BrowserFamily *family)
{
    if (!family) {
        const QString unknown = QCoreApplication::translate(
            "BrowserChoice", "Orvanta does not know this browser's command line, so it "
                             "asks for nothing beyond the address.");
        return {unknown, unknown};
    }
    OfferedOptions offered;
    if (!family->takesOneWindow())
        offered.oneWindowReason =
            QCoreApplication::translate("BrowserChoice",
                                        "%1 browsers take no addresses together in one new window.")
                .arg(family->name);
    if (!family->takesPrivateWindow())
        offered.privateReason =
            QCoreApplication::translate("BrowserChoice", "%1 browsers have no private window.")
                .arg(family->name);
    return offered;
}
