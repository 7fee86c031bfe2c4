// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

// The system colours the windows are drawn with, so they follow the user's
// colour scheme. The one place where each maps to a palette role.
enum class SystemColour {
    Highlight,     // background of selected cells
    HighlightText, // text of selected cells
    InfoBk,        // tool-tip background: even rows of the text column
    CaptionText,   // odd rows of the text column
    Window,        // cell background of rows not selected
    WindowText,    // text of rows not selected
    BtnFace,       // forms and panels
};

QColor SystemColourValue(SystemColour colour, const QPalette &palette);
