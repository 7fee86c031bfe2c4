// The notification-area icon and minimising to it.
#include "app/main.h"

#include "ui_TOVForm.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>

void TOVForm::setUpTrayIcon()
{
    // Many desktops today have no tray: the program then runs without the
    // icon, and minimising leaves the window on the task bar.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setObjectName(QStringLiteral("TrayIcon1"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/icons/magnifier-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/pictures/icons/magnifier-32.png"), QSize(32, 32));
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
    showNormal();
    raise();
    activateWindow();
}

void TOVForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimised, the window leaves the task bar; the tray icon brings it back.
    if (event->type() == QEvent::WindowStateChange && m_trayIcon && m_trayIcon->isVisible() &&
        (windowState() & Qt::WindowMinimized))
        hide();
}
