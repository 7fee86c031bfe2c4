// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/trayDoubleClick.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QSystemTrayIcon>

namespace
{

// Watches the application's events for double clicks on the window Qt puts
// into an X tray (a widget of its own class, recreated whenever a tray
// appears), which is not reachable otherwise.
class OtherButtonDoubleClicks : public QObject
{
public:
    OtherButtonDoubleClicks(QSystemTrayIcon *icon, std::function<void()> doubleClicked)
        : QObject(icon), m_doubleClicked(std::move(doubleClicked))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The left button's double click comes through QSystemTrayIcon.
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton &&
            watched->inherits("QSystemTrayIconSys"))
            m_doubleClicked();
        return false;
    }

private:
    std::function<void()> m_doubleClicked;
};

} // namespace

void OnTrayDoubleClick(QSystemTrayIcon *icon, bool statusNotifier,
                       std::function<void()> doubleClicked)
{
    QObject::connect(icon, &QSystemTrayIcon::activated, icon,
                     [doubleClicked, statusNotifier](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::DoubleClick ||
                             (statusNotifier && reason == QSystemTrayIcon::Trigger))
                             doubleClicked();
                     });
    if (!statusNotifier && QGuiApplication::platformName() == u"xcb")
        new OtherButtonDoubleClicks(icon, std::move(doubleClicked));
}
