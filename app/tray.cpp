// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The notification-area icon and minimising to it.
#include "app/main.h"

#include "ui_TOVForm.h"

#include "platform/widgets/pictureFile.h"
#include "platform/session/systemTray.h"
#include "platform/session/trayDoubleClick.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWindowStateChangeEvent>

void TOVForm::setUpTrayIcon()
{
    // Added whether or not a tray is there now: on X11 Qt docks the icon when
    // a tray appears later. No tool tip.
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
                }
            });
    // A StatusNotifier host draws the icon's menu itself, from the one given
    // here; the X11 tray leaves it to the handler above.
    const bool statusNotifier = StatusNotifierHostRegistered();
    if (statusNotifier)
        m_trayIcon->setContextMenu(m_ui->TrayPopupMenu);
    OnTrayDoubleClick(m_trayIcon, statusNotifier, [this] { restoreFromTray(); });
    if (TrayIconCanShow(statusNotifier))
        m_trayIcon->show();
}

void TOVForm::restoreFromTray()
{
    // Restoring leaves the minimised state and changes nothing else: a window
    // that is shown only comes to the front.
    if (isVisible() && !(windowState() & Qt::WindowMinimized)) {
        raise();
        activateWindow();
        return;
    }
    if (!isVisible()) {
        // Shown anew after being hidden, the window would be placed afresh by
        // the window manager: bring it back where the user left it, and as
        // it was (maximised stays maximised).
        if (!(m_stateBeforeTray & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            move(m_positionBeforeTray);
        setWindowState(m_stateBeforeTray);
        show();
        m_restoring = true;
    } else {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void TOVForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Shown again, the window may first hear of its old minimised state from
    // the window system before it hears it is shown: that is no minimising.
    // The window system's next word that it is not minimised, or the window
    // becoming active, ends the restoring.
    if (m_restoring && ((event->type() == QEvent::ActivationChange && isActiveWindow()) ||
                        (event->type() == QEvent::WindowStateChange && event->spontaneous() &&
                         !(windowState() & Qt::WindowMinimized))))
        m_restoring = false;
    // Minimised, the window leaves the task bar and the tray icon brings it
    // back. Without a tray that would leave no way back: the window then
    // stays on the task bar.
    // Hidden once the minimising has finished, so that nothing showing the
    // window as part of it undoes the hiding.
    if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized) ||
        m_restoring || !SystemTrayAvailable())
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent *>(event)->oldState();
    if (!(before & Qt::WindowMinimized))
        m_stateBeforeTray = before & (Qt::WindowMaximized | Qt::WindowFullScreen);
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
