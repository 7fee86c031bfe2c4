// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

// A picture of the program's own, read from its PNG file; a null pixmap when
// the file is missing or not a PNG picture. Read as PNG from the start: left
// to guess, the image reader first asks every image-format plugin whether it
// knows the format, which loads each of them into the process.
QPixmap ReadPicture(const QString &path);
