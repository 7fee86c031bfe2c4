// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/browser.h"

#include "launch/browserChoice.h"
#include "launch/browserNotices.h"
#include "launch/installedBrowsers.h"
#include "platform/desktop/programStarter.h"
#include "platform/desktop/registry.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

QString BrowserPath;
QString BrowserArgs;

namespace
{

const QChar Quote = u'"';
const QChar Blank = u' ';

// Whether what stands in the way of the desktop's browser has been said
// since the browser was last discovered.
bool troubleTold = false;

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
    registry->OpenKey(u".htm"_s);
    const QString className = registry->ReadString(QString());
    registry->CloseKey();
    // An empty class name leaves a name beginning with a backslash: the
    // command key directly under the root.
    registry->OpenKey(className + u"\\shell\\open\\command"_s);
    const QString command = registry->ReadString(QString());
    registry.reset();
    // Stored only now, so that an error above leaves both as they were.
    const BrowserCommand split = SplitBrowserCommand(command);
    BrowserPath = split.path;
    BrowserArgs = split.args;
    troubleTold = false;
}

namespace
{

// The chosen browser, or the registered one when none is chosen or the
// chosen one cannot start now: not installed (for a moment, while it is
// upgraded) or no longer a web browser. That is said once; the choice stays,
// for the next search.
BrowserToStart ChosenBrowserToStart(BrowserChoice &choice)
{
    if (choice.application.isEmpty())
        return DefaultBrowserToStart();
    const XdgDirectories dirs = XdgDirectoriesFromEnvironment();
    if (const std::optional<InstalledBrowser> browser =
            InstalledWebBrowserWithId(choice.application, dirs))
        return BrowserToStartOf(*browser);
    if (choice.toldUnavailable != choice.application) {
        choice.toldUnavailable = choice.application;
        const bool installed = InstalledBrowserWithId(choice.application, dirs).has_value();
        TellBrowserNotice(
            installed
                ? QCoreApplication::translate("BrowserChoice",
                                              "The program chosen in Options, Browser (%1) "
                                              "does not open web addresses. Searches open "
                                              "in the desktop's default browser.")
                      .arg(choice.application)
                : QCoreApplication::translate(
                      "BrowserChoice", "The browser chosen in Options, Browser (%1) is no longer "
                                       "installed. Searches open in the desktop's default browser.")
                      .arg(choice.application));
    }
    return DefaultBrowserToStart();
}

// Says once, at the first search that opens in the desktop's browser, what
// stands in the way of the browser the desktop names (looked for only then:
// not every start has to pay for it).
void TellDefaultBrowserTrouble()
{
    if (troubleTold)
        return;
    troubleTold = true;
    const QStringList trouble = DefaultBrowserTrouble(XdgDirectoriesFromEnvironment());
    if (trouble.isEmpty())
        return;
    TellBrowserNotice(trouble.join(u'\n') + u'\n' +
                      (BrowserPath.isEmpty()
                           ? QCoreApplication::translate(
                                 "BrowserChoice", "No browser was found, so nothing was opened.")
                           : QCoreApplication::translate(
                                 "BrowserChoice", "Searches open in the next browser the desktop "
                                                  "offers.")));
}

void OpenAsChosen(const QStringList &addresses, bool privateRequest, BrowserChoice &choice)
{
    const BrowserToStart browser = ChosenBrowserToStart(choice);
    const WindowRequest request{choice.oneWindow, choice.privateWindow || privateRequest};
    if (request.privateWindow && !(browser.family && browser.family->takesPrivateWindow())) {
        TellBrowserNotice(QCoreApplication::translate(
            "BrowserChoice", "Orvanta knows no private window of this browser, so nothing "
                             "was opened: a normal window would keep the searches in "
                             "the browser's history."));
        return;
    }
    if (browser.program.isEmpty())
        return;
    for (const QStringList &arguments :
         BrowserStarts(browser.family, browser.arguments, addresses, request))
        StartProgramWithArguments(browser.program, arguments);
}

} // namespace

bool OpensInRegisteredBrowser(const BrowserChoice &choice, bool privateRequest)
{
    return choice.isDefault() && !privateRequest;
}

void OpenInBrowser(const QStringList &addresses, bool privateRequest, BrowserChoice &choice,
                   const std::optional<QStringList> &registeredParameters)
{
    if (!OpensInRegisteredBrowser(choice, privateRequest)) {
        OpenAsChosen(addresses, privateRequest, choice);
        return;
    }
    TellDefaultBrowserTrouble();
    if (registeredParameters) {
        for (const QString &parameters : *registeredParameters)
            StartProgram(BrowserPath, parameters);
        return;
    }
    for (const QString &address : addresses)
        StartProgram(BrowserPath, BrowserArgs + Blank + address);
}

void LaunchInBrowser(const QString &address, BrowserChoice &choice)
{
    OpenInBrowser({address}, false, choice);
}

void LaunchInBrowser(const QString &address)
{
    BrowserChoice none;
    LaunchInBrowser(address, none);
}
