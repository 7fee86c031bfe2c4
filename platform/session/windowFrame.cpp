// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/windowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace
{

// Qt marks its idea of the frame stale when the property changes and sends
// nothing on: the change is taken from the X events before Qt handles them.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameExtentsWatch(QWidget *window, std::function<void()> changed)
        : QObject(window), m_window(window), m_changed(std::move(changed))
    {
        const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return;
        static const char name[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (!reply)
            return;
        m_atom = reply->atom;
        std::free(reply);
        qApp->installNativeEventFilter(this);
    }
    ~FrameExtentsWatch() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *property = static_cast<const xcb_property_notify_event_t *>(message);
        if (property->atom == m_atom && property->window == m_window->internalWinId())
            // Run once Qt has taken the event in and reads the new frame.
            QMetaObject::invokeMethod(this, m_changed, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_changed;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
};

} // namespace

QMargins WindowFrame(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void OnFrameChange(QWidget *window, std::function<void()> changed)
{
    // Frame extents are an X11 window-manager property; a Wayland compositor
    // draws or leaves out the frame without telling the window.
    if (QGuiApplication::platformName() == u"xcb")
        new FrameExtentsWatch(window, std::move(changed));
}
