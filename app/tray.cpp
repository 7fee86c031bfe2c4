// The notification-area icon and minimising to it.
#include "app/main.h"

#include "ui_TOVForm.h"

#include "platform/widgets/pictureFile.h"
#include "platform/session/systemTray.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>

void TOVForm::setUpTrayIcon()
{
    // Added whether or not a tray is there now: Qt docks the icon when a tray
    // appears later. No tool tip.
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setObjectName(QStringLiteral("TrayIcon1"));
    QIcon icon;
    icon.addPixmap(ReadPicture(QStringLiteral(":/pictures/icons/magnifier-16.png")));
    icon.addPixmap(ReadPicture(QStringLiteral(":/pictures/icons/magnifier-32.png")));
    m_trayIcon->setIcon(icon);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Context) {
                    activateWindow();
                    m_ui->TrayPopupMenu->popup(QCursor::pos());
                } else if (reason == QSystemTrayIcon::DoubleClick) {
                    restoreFromTray();
                }
            });
    m_trayIcon->show();
}

void TOVForm::restoreFromTray()
{
    // Shown anew after being hidden, the window would be placed afresh by the
    // window manager: bring it back where the user left it.
    if (!isVisible())
        move(m_positionBeforeTray);
    showNormal();
    raise();
    activateWindow();
}

void TOVForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimised, the window leaves the task bar and the tray icon brings it
    // back. Without a tray that would leave no way back: the window then
    // stays on the task bar.
    // Hidden once the minimising has finished, so that nothing showing the
    // window as part of it undoes the hiding.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        SystemTrayAvailable())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (windowState() & Qt::WindowMinimized) {
                    m_positionBeforeTray = pos();
                    hide();
                }
            },
            Qt::QueuedConnection);
}
