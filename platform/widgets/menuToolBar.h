// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class QMenu;
class QToolButton;

// A menu bar made of flat buttons, one per top-level item of a menu, each
// sized to its caption and dropping that item's very menu below it, so that
// changes made to the menus show the next time one opens.
//
// From the keyboard it works as a menu bar: Alt with a caption's access letter
// or F10 (the first menu) drops a menu with its first item lit, and Left and
// Right in a dropped menu go over to the neighbouring one; Alt closes it.
// Assistive technology reads the band as a menu bar whose items open menus.
class MenuToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit MenuToolBar(QWidget *parent = nullptr);

    void setMenu(QMenu *menu);
    QMenu *menu() const { return m_menu; }
    QList<QToolButton *> buttons() const { return m_buttons; }

    // Drops menu `index` (0 the first), its first enabled item lit, as the
    // keyboard drops it. Returns once the menu has closed.
    void openMenu(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dropDown(QToolButton *button, QMenu *menu, bool lightFirstItem);

    QMenu *m_menu = nullptr;
    QList<QToolButton *> m_buttons;
    QList<QMenu *> m_menus;
    // The menu dropped now, and the one to drop once it has closed (Left or
    // Right), -1 for none.
    QMenu *m_dropped = nullptr;
    int m_next = -1;
    // Alt was held when the menu dropped (Alt and a caption's letter) and has
    // not been let go since.
    bool m_dropAltHeld = false;
};
