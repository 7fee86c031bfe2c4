// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpFile.h"

#include "launch/browser.h"
#include "platform/desktop/mimeApps.h"
#include "platform/session/documentOpener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

bool DesktopOpensCompiledHelp()
{
    const XdgDirectories dirs = XdgDirectoriesFromEnvironment();
    // The type's name and its older alias, as desktop entries list either.
    for (const QString &type : {u"application/vnd.ms-htmlhelp"_s, u"application/x-chm"_s})
        if (!DefaultApplicationForType(type, dirs).isEmpty())
            return true;
    return false;
}

QString HelpPagesAddress()
{
    const QFileInfo index(QCoreApplication::applicationDirPath() + u"/help/index.htm"_s);
    return index.isFile() ? QUrl::fromLocalFile(index.absoluteFilePath()).toString() : QString();
}

void OpenHelpFile(BrowserChoice &browser)
{
    if (!DesktopOpensCompiledHelp()) {
        if (const QString pages = HelpPagesAddress(); !pages.isEmpty()) {
            LaunchInBrowser(pages, browser);
            return;
        }
    }
    const QString name = u"oVanta.chm"_s;
    const QString beside = QCoreApplication::applicationDirPath() + u'/' + name;
    OpenDocument(!QFileInfo::exists(name) && QFileInfo::exists(beside) ? beside : name);
}
