// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// A logo drawn from a name: up to two initials, white, on a colour chosen
// from the name, so that one name always gets the same picture and different
// names mostly get different colours.

// The initials shown: the first letter or digit of the first two words,
// in capitals; "?" when the name has none.
QString MonogramLetters(const QString &name);
// The background colour: a hue from a fixed hash of the name, dark enough for
// white letters to stand out.
QColor MonogramColour(const QString &name);
// The picture at `size` logical pixels for a device of the given pixel ratio.
QPixmap DrawMonogram(const QString &name, QSize size, qreal devicePixelRatio = 1);

// A picture file the user chose, fitted into `size` (its proportions kept,
// centred, transparent around it). Read by ReadFileSafely: a null pixmap
// when the file is no regular file of at most MaxPictureFileSize, has more
// than MaxPicturePixels or does not decode as a picture, with a sentence
// saying why in `error` when asked.
inline constexpr qint64 MaxPictureFileSize = 16 * 1024 * 1024;
inline constexpr qint64 MaxPicturePixels = 40'000'000;
QPixmap FitPictureFile(const QString &path, QSize size, qreal devicePixelRatio = 1,
                       QString *error = nullptr);
