// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;
class QWidget;

// The keys of a dialog that has neither a default nor a cancel button, as on
// the platform the program comes from: Enter presses the push button that has
// the keyboard focus, and Esc does nothing. Call it first in the dialog's
// keyPressEvent; returns whether the key was taken.
bool TakeDialogKey(const QWidget *dialog, QKeyEvent *event);
