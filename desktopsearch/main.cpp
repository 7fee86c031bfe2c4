// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-search-provider: the desktop's search (GNOME Shell's overview,
// KRunner) asks Orvanta through this small service, which the session bus
// starts when a search first needs it. QtCore and QtDBus only: answering a
// query loads nothing of the window. Results are activated through the
// program itself, handed to its window like any start with options.
#include "desktopsearch/desktopSearchService.h"
#include "desktopsearch/gnomeSearchProvider.h"
#include "desktopsearch/kRunner.h"
#include "platform/desktop/programFile.h"
#include "platform/desktop/requestChannel.h"
#include "platform/desktop/translations.h"
#include "platform/desktop/xdgDirectories.h"
#include "settings/settingsLocation.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{

// After a quiet minute the service ends; the bus starts it again.
constexpr int QuietMilliseconds = 60 * 1000;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Results read in the user's language (the session's, which the bus
    // passes on); the translation is QtCore's and loads nothing of the window.
    LoadTranslations(TranslationsFolder(), PreferredLanguages());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "orvanta-search-provider: %s\n",
                     qPrintable(QCoreApplication::translate("DesktopSearch", "no session bus")));
        return 1;
    }

    // The program beside this one, and its settings as it finds them.
    const QString program = QFileInfo(ProgramFilePath()).absolutePath() + u"/orvanta"_s;
    const SettingsLocation settings =
        SettingsLocationFor(program, XdgDirectoriesFromEnvironment().configHome);
    DesktopSearchService service(
        {settings.path, settings.startingFile, program, RequestChannelPath(settings.path)},
        QuietMilliseconds);
    GnomeSearchProvider provider(service, QStringLiteral(ORVANTA_APP_ID));
    KRunner runner(service, QStringLiteral(ORVANTA_APP_ID));

    // The objects first, then the name: a call queued while the bus started
    // this process finds them.
    if (!bus.registerObject(QStringLiteral(ORVANTA_SEARCH_PROVIDER_PATH), &provider,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerObject(QStringLiteral(ORVANTA_KRUNNER_PATH), &runner,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral(ORVANTA_SEARCH_BUS_NAME))) {
        std::fprintf(stderr, "orvanta-search-provider: %s\n",
                     qPrintable(QCoreApplication::translate("DesktopSearch", "%1 is taken")
                                    .arg(QStringLiteral(ORVANTA_SEARCH_BUS_NAME))));
        return 1;
    }
    return application.exec();
}
