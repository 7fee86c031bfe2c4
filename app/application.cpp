// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "app/main.h"
#include "app/sessionEnd.h"
#include "launch/browserNotices.h"
#include "platform/error.h"
#include "platform/session/errorBox.h"
#include "platform/session/fontConfiguration.h"
#include "platform/session/fonts.h"
#include "platform/desktop/translations.h"
#include "platform/widgets/pictureFile.h"

#include <QMessageBox>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // Qt's font list needs the application object; it is filled on the font
    // reader's core while the forms are built.
    FillFontListInBackground();
}

Application::~Application()
{
    FinishReadingFontConfiguration();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentError();
    }
    return false;
}

void ShowCurrentError()
{
    try {
        throw;
    } catch (const AppError &error) {
        ShowStandardError(error.message());
    } catch (const std::exception &error) {
        ShowStandardError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowStandardError(QString());
    }
}

void SetUpApplication(QApplication &)
{
    // The pictures are compiled into the widget library, which only links
    // them in when asked to.
    Q_INIT_RESOURCE(orvanta);
    // Before any text is made: the forms and the title are read in the user's language.
    LoadTranslations(TranslationsFolder(), PreferredLanguages());
    SetApplicationTitle(QCoreApplication::translate(
        "TOVForm", "Orvanta - Use this software to find your favorites pages"));
    QApplication::setApplicationName(QStringLiteral("orvanta"));
    // Ties the window to its menu entry and icon where the desktop asks.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvanta.Orvanta"));
    QApplication::setWindowIcon(ReadPicture(QStringLiteral(":/pictures/icons/orvanta-48.png")));
    // The window ends the program itself, once its settings are saved.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
    // What the browser choice has to tell (a chosen browser gone, a private
    // window this browser has not) comes in a box above the window.
    SetBrowserNoticeBox([](const QString &text) {
        QMessageBox::information(QApplication::activeWindow(), ApplicationTitle(), text);
    });
}

void CreateForms(const SettingsLocation &settings)
{
    new TOVForm(settings);
}

void EndWithTheMainWindow(Application &application)
{
    QObject::connect(OVForm, &TOVForm::closed, &application, &QApplication::quit);
    SaveWhenTheSessionEnds();
}
