// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/dialogKeys.h"

#include <QKeyEvent>
#include <QPushButton>

bool TakeDialogKey(const QWidget *dialog, QKeyEvent *event)
{
    // QDialog would close itself on Esc.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    // A push button that is not a default button passes Enter on to its
    // dialog, which presses only a default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto *button = qobject_cast<QPushButton *>(dialog->focusWidget());
    if (!button || !button->isEnabled())
        return false;
    event->accept();
    button->click();
    return true;
}
