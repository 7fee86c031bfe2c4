// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/menuToolBar.h"

#include "platform/widgets/accessibleRoles.h"
#include "platform/widgets/keyboardMenus.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

MenuToolBar::MenuToolBar(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 1, 0, 1);
    row->setSpacing(0);
    row->addStretch();
    SetAccessibleRole(this, QAccessible::MenuBar);
    // F10 drops the first menu, as it does a menu bar's.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, [this] { openMenu(0); });
}

void MenuToolBar::setMenu(QMenu *menu)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_menus.clear();
    m_menu = menu;
    if (!menu)
        return;
    auto *row = static_cast<QHBoxLayout *>(layout());
    for (QAction *item : menu->actions()) {
        QMenu *submenu = item->menu();
        if (!submenu)
            continue;
        auto *button = new QToolButton(this);
        button->setObjectName(submenu->objectName() + QLatin1String("Button"));
        // The caption keeps its "&": the button shows the access letter
        // underlined and Alt with that letter drops the menu.
        button->setText(item->text());
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedHeight(19);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        SetAccessibleRole(button, QAccessible::MenuItem);
        // A press of the mouse drops the menu as it is; the access key, a
        // click through assistive technology, lights its first item.
        connect(button, &QToolButton::pressed, this,
                [this, button, submenu] { dropDown(button, submenu, !button->underMouse()); });
        row->insertWidget(row->count() - 1, button);
        m_buttons.append(button);
        m_menus.append(submenu);
    }
}

void MenuToolBar::openMenu(int index)
{
    if (index >= 0 && index < m_buttons.size() && !m_dropped)
        dropDown(m_buttons[index], m_menus[index], true);
}

void MenuToolBar::dropDown(QToolButton *button, QMenu *menu, bool lightFirstItem)
{
    QMenu *const outer = m_dropped;
    const bool outerAltHeld = m_dropAltHeld;
    m_dropped = menu;
    m_next = -1;
    m_dropAltHeld = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
    menu->installEventFilter(this);
    button->setDown(true);
    if (lightFirstItem)
        QTimer::singleShot(0, menu, [menu] {
            if (menu->isVisible() && !menu->activeAction())
                LightFirstItem(menu);
        });
    // Whether the focus went elsewhere meanwhile (a dialog an item opened):
    // then whoever took it has told of it.
    bool focusMoved = false;
    const QMetaObject::Connection focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [&focusMoved] { focusMoved = true; });
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
    disconnect(focusWatch);
    menu->removeEventFilter(this);
    m_dropped = outer;
    m_dropAltHeld = outerAltHeld;
    button->setDown(false);
    // The pointer went over to the menu without the button hearing of it:
    // flat again at once, lit again when the pointer next comes over it.
    button->setAttribute(Qt::WA_UnderMouse, false);
    button->update();
    if (m_next >= 0) {
        const int next = m_next;
        m_next = -1;
        QTimer::singleShot(0, this, [this, next] { openMenu(next); });
    } else if (!focusMoved && !outer) {
        TellFocusIsBack();
    }
}

bool MenuToolBar::eventFilter(QObject *watched, QEvent *event)
{
    // A press of Alt closes a dropped menu, but not the press of the Alt still
    // held from Alt and the access letter: while a screen reader runs, every
    // key reaches the program only once the screen reader has seen it, while
    // the letter's shortcut acts at once, so that Alt's press can come after
    // the menu it dropped.
    if (watched == m_dropped &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt) {
        if (event->type() == QEvent::KeyRelease)
            m_dropAltHeld = false;
        else if (m_dropAltHeld)
            return true;
    }
    // Left and Right in a dropped menu go to the neighbouring menu, unless an
    // item with a submenu is lit (Right opens that).
    if (watched == m_dropped && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int step = key->key() == Qt::Key_Left ? -1 : key->key() == Qt::Key_Right ? 1 : 0;
        const QAction *lit = m_dropped->activeAction();
        const int index = int(m_menus.indexOf(m_dropped));
        if (step != 0 && key->modifiers() == Qt::NoModifier && !(lit && lit->menu()) &&
            index >= 0 && m_menus.size() > 1) {
            m_next = (index + step + int(m_menus.size())) % int(m_menus.size());
            m_dropped->close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
