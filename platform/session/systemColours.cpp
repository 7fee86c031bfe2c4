// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/systemColours.h"

namespace
{

QPalette::ColorRole RoleOf(SystemColour colour)
{
    switch (colour) {
    case SystemColour::Highlight:
        return QPalette::Highlight;
    case SystemColour::HighlightText:
        return QPalette::HighlightedText;
    case SystemColour::InfoBk:
        return QPalette::ToolTipBase;
    case SystemColour::CaptionText:
        // White in the usual schemes, as the caption text it stands for.
        return QPalette::Base;
    case SystemColour::Window:
        return QPalette::Base;
    case SystemColour::WindowText:
        return QPalette::Text;
    case SystemColour::BtnFace:
        return QPalette::Window;
    }
    return QPalette::Base;
}

} // namespace

QColor SystemColourValue(SystemColour colour, const QPalette &palette)
{
    return palette.color(QPalette::Active, RoleOf(colour));
}
