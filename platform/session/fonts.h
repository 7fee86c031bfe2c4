// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// Makes the fonts the forms ask for by name ("Verdana", "MS Sans Serif") fall
// back to DejaVu Sans where they are not installed. Call once at start-up.
void InstallFontSubstitutes();

// A font of the given family whose characters are `pixelHeight` pixels high.
QFont PixelFont(const QString &family, int pixelHeight, bool bold = false);
