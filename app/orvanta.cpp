// Start-up: the application object, its title, the three forms, the message loop.
#include "about/abouForm.h"
#include "app/application.h"
#include "app/main.h"
#include "keywords/newKeyword.h"
#include "platform/error.h"
#include "platform/errorBox.h"
#include "platform/fonts.h"

int main(int argc, char **argv)
{
    Application application(argc, argv);
    // The pictures are compiled into the widget library, which only links
    // them in when asked to.
    Q_INIT_RESOURCE(orvanta);
    try {
        SetApplicationTitle(
            QStringLiteral("Orvanta - Use this software to find your favorites pages"));
        QApplication::setApplicationName(QStringLiteral("orvanta"));
        // Ties the window to its menu entry and icon where the desktop asks.
        QGuiApplication::setDesktopFileName(QStringLiteral("example.orvanta.Orvanta"));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icons/orvanta-48.png")));
        // The window ends the program itself, once its settings are saved.
        QApplication::setQuitOnLastWindowClosed(false);
        InstallFontSubstitutes();

        new TOVForm;
        QObject::connect(OVForm, &TOVForm::closed, &application, &QApplication::quit);
        NewKeywordForm = new TNewKeywordForm(OVForm);
        AboutForm = new TAboutForm(OVForm);

        OVForm->show();
        Application::exec();
    } catch (const AppError &error) {
        ShowStandardError(error.message());
    } catch (const std::exception &error) {
        ShowStandardError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowStandardError(QString());
    }
    delete OVForm;
    return 0;
}
