// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/keyboardMenus.h"

#include "platform/widgets/accessibleRoles.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

void LightFirstItem(QMenu *menu)
{
    for (QAction *item : menu->actions()) {
        if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
            menu->setActiveAction(item);
            return;
        }
    }
}

void TellFocusIsBack()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || QApplication::activePopupWidget() || !AnnouncementsHeard())
        return;
    QAccessibleEvent told(focus, QAccessible::Focus);
    if (QAccessibleInterface *widget = QAccessible::queryAccessibleInterface(focus))
        if (QAccessibleInterface *item = widget->focusChild(); item && item != widget)
            told.setChild(widget->indexOfChild(item));
    Announce(&told);
}

namespace
{

// Lights the first item once the menu shows, unless the pointer or the
// keyboard has lit one meanwhile.
void LightFirstItemOnceShown(QMenu *menu)
{
    QTimer::singleShot(0, menu, [menu] {
        if (menu->isVisible() && !menu->activeAction())
            LightFirstItem(menu);
    });
}

} // namespace

void PopUpMenu(QMenu *menu, const QPoint &at, bool fromKeyboard)
{
    const QPointer<QWidget> focusBefore = QApplication::focusWidget();
    // After the menu has gone and the item chosen has run: a dialog it
    // opened has the keyboard then, and has told so itself.
    QObject::connect(
        menu, &QMenu::aboutToHide, menu,
        [focusBefore] {
            QTimer::singleShot(0, [focusBefore] {
                if (focusBefore && QApplication::focusWidget() == focusBefore)
                    TellFocusIsBack();
            });
        },
        Qt::SingleShotConnection);
    menu->popup(at);
    if (fromKeyboard)
        LightFirstItemOnceShown(menu);
}

void LightFirstItemFromKeyboard(QMenu *menu, QWidget *button)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, button] {
        if (!button->underMouse())
            LightFirstItemOnceShown(menu);
    });
}
