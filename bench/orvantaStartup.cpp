// Orvanta's start-up exactly as app/orvanta.cpp runs it, with the first-paint
// report hooked onto the main window before it is shown. Keep the two in step.
#include "bench/firstPaint.h"

#include "about/abouForm.h"
#include "app/application.h"
#include "app/main.h"
#include "keywords/newKeyword.h"
#include "platform/errorBox.h"
#include "platform/fonts.h"

int main(int argc, char **argv)
{
    StartClock();
    Application application(argc, argv);
    Q_INIT_RESOURCE(orvanta);
    SetApplicationTitle(QStringLiteral("Orvanta - Use this software to find your favorites pages"));
    QApplication::setApplicationName(QStringLiteral("orvanta"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icons/orvanta-48.png")));
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();

    new TOVForm;
    QObject::connect(OVForm, &TOVForm::closed, &application, &QApplication::quit);
    NewKeywordForm = new TNewKeywordForm(OVForm);
    AboutForm = new TAboutForm(OVForm);

    ReportFirstPaint(OVForm);
    OVForm->show();
    return Application::exec();
}
