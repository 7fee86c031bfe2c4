// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;
class QPoint;
class QWidget;

// Menus as the keyboard and a screen reader meet them.

// Lights the first item the user can choose, as a menu dropped from the
// keyboard shows it.
void LightFirstItem(QMenu *menu);

// Tells assistive technology that the keyboard is back where it was before a
// menu dropped, at the item there that has it (the grid's current row): Qt
// gives the focus back to the widget that kept it under a menu without a
// word, and a screen reader would stay silent on the menu just closed.
void TellFocusIsBack();

// Pops a context menu up at a point; asked for from the keyboard, with its
// first item lit. Once it has closed with the keyboard where it was (no item
// opened a dialog), assistive technology is told so.
void PopUpMenu(QMenu *menu, const QPoint &at, bool fromKeyboard);

// A button's menu dropped by the keyboard (its access key, Space) shows its
// first item lit; dropped by the mouse, none.
void LightFirstItemFromKeyboard(QMenu *menu, QWidget *button);
