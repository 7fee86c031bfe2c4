#include "app/application.h"

#include "platform/error.h"
#include "platform/errorBox.h"

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const AppError &error) {
        ShowStandardError(error.message());
    } catch (const std::exception &error) {
        ShowStandardError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowStandardError(QString());
    }
    return false;
}
