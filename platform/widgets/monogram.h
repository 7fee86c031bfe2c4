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
// centred, transparent around it); a null pixmap when the file does not
// decode as a picture, with the reader's reason in `error` when asked.
QPixmap FitPictureFile(const QString &path, QSize size, qreal devicePixelRatio = 1,
                       QString *error = nullptr);
