// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/browser.h"

#include "launch/browserChoice.h"
#include "platform/desktop/programStarter.h"
#include "platform/desktop/registry.h"

#include <algorithm>

QString BrowserPath;
QString BrowserArgs;

namespace
{

const QChar Quote = QLatin1Char('"');
const QChar Blank = QLatin1Char(' ');

} // namespace

BrowserCommand SplitBrowserCommand(const QString &command)
{
    BrowserCommand result;
    if (command.contains(Quote)) {
        // The first character is taken for the opening quote, whatever it is.
        QString rest = command.mid(1);
        const qsizetype quote = rest.indexOf(Quote); // -1 when absent
        result.path = Quote + rest.left(std::max<qsizetype>(quote, 0)) + Quote;
        rest = rest.mid(quote + 1);
        const qsizetype blank = rest.indexOf(Blank);
        // Whatever lies between the closing quote and the first blank is dropped.
        if (blank >= 0)
            result.args = rest.mid(blank + 1);
        return result;
    }
    const qsizetype blank = command.indexOf(Blank);
    if (blank >= 0) {
        result.path = command.left(blank);
        result.args = command.mid(blank + 1);
    } else {
        result.path = command;
    }
    return result;
}

void DiscoverBrowser()
{
    auto registry = CreateRegistry();
    registry->OpenKey(QStringLiteral(".htm"));
    const QString className = registry->ReadString(QString());
    registry->CloseKey();
    // An empty class name leaves a name beginning with a backslash: the
    // command key directly under the root.
    registry->OpenKey(className + QLatin1String("\\shell\\open\\command"));
    const QString command = registry->ReadString(QString());
    registry.reset();
    // Stored only now, so that an error above leaves both as they were.
    const BrowserCommand split = SplitBrowserCommand(command);
    BrowserPath = split.path;
    BrowserArgs = split.args;
}

void LaunchInBrowser(const QString &address)
{
    if (!ChosenBrowser.isDefault()) {
        OpenInChosenBrowser({address});
        return;
    }
    StartBrowser(BrowserArgs + Blank + address);
}

void StartBrowser(const QString &parameters)
{
    StartProgram(BrowserPath, parameters);
}
