// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

#include <functional>

class QWidget;

// What the window manager's frame adds on each side of a top-level widget, as
// the window system tells it now: nothing before a window manager has framed
// the window, or without one.
QMargins WindowFrame(const QWidget *window);

// Runs `changed` once the window system has told of a new frame for the
// shown top-level widget: when a window manager frames it, or gives it
// another frame without moving its inside. On X11 that is the window's
// _NET_FRAME_EXTENTS property; elsewhere `changed` never runs.
void OnFrameChange(QWidget *window, std::function<void()> changed);
