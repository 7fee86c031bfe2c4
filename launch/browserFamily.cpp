// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/browserFamily.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{

const QStringList None;

// Options as each family's command line has them. Firefox opens several
// addresses of one start in one new window by itself, and a single one with
// --new-window; --private-window takes one address (the others of the start
// would open in a normal window), and the private addresses of starts that
// follow one another join the private window the first one opened. The
// Chromium family's --new-window and --incognito apply to every address of
// the start.
const QList<BrowserFamily> Families = {
    {u"Firefox"_s,
     {u"firefox"_s, u"firefox-esr"_s, u"firefox-bin"_s, u"iceweasel"_s, u"icecat"_s, u"librewolf"_s,
      u"waterfox"_s, u"floorp"_s},
     QStringList{u"--new-window"_s},
     None,
     QStringList{u"--private-window"_s},
     std::nullopt},
    {u"Chromium"_s,
     {u"chromium"_s, u"chromium-browser"_s, u"chrome"_s, u"google-chrome"_s,
      u"google-chrome-stable"_s, u"google-chrome-beta"_s, u"google-chrome-unstable"_s, u"brave"_s,
      u"brave-browser"_s, u"brave-browser-stable"_s, u"vivaldi"_s, u"vivaldi-stable"_s},
     QStringList{u"--new-window"_s},
     QStringList{u"--new-window"_s},
     QStringList{u"--incognito"_s},
     QStringList{u"--incognito"_s, u"--new-window"_s}},
    // Chromium's command line, with the private window under its own name.
    {u"Microsoft Edge"_s,
     {u"microsoft-edge"_s, u"microsoft-edge-stable"_s, u"microsoft-edge-beta"_s,
      u"microsoft-edge-dev"_s},
     QStringList{u"--new-window"_s},
     QStringList{u"--new-window"_s},
     QStringList{u"--inprivate"_s},
     QStringList{u"--inprivate"_s, u"--new-window"_s}},
};

} // namespace

const QList<BrowserFamily> &BrowserFamilies()
{
    return Families;
}

const BrowserFamily *FamilyOfProgram(const QString &program)
{
    const QString name = QFileInfo(program).fileName();
    if (name.isEmpty())
        return nullptr;
    for (const BrowserFamily &family : Families)
        if (family.programs.contains(name))
            return &family;
    return nullptr;
}

QList<QStringList> BrowserStarts(const BrowserFamily *family, const QStringList &ownArguments,
                                 const QStringList &addresses, WindowRequest request)
{
    if (addresses.isEmpty())
        return {};
    if (request.privateWindow && !(family && family->takesPrivateWindow()))
        return {};
    const bool oneWindow = request.oneWindow && family && family->takesOneWindow();
    if (oneWindow && !request.privateWindow)
        return {ownArguments +
                (addresses.size() == 1 ? *family->newWindowOne : *family->newWindowMany) +
                addresses};
    if (oneWindow && family->privateMany)
        return {ownArguments + *family->privateMany + addresses};
    const QStringList &options = request.privateWindow ? *family->privateEach : None;
    QList<QStringList> starts;
    for (const QString &address : addresses)
        starts << ownArguments + options + QStringList{address};
    return starts;
}
