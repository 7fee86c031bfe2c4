// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStringList>

// A list of pictures of one size. Each picture is read from its file the
// first time it is asked for, so pictures never shown cost nothing.
//
// A picture may come in a second, sharper rendition for screens with more
// than one device pixel per logical pixel: a file of twice the size beside
// it, named with "@2x" before the extension ("logo.png", "logo@2x.png").
class ImageList
{
public:
    ImageList() = default;
    ImageList(QSize size, const QStringList &paths);

    // The logical size every picture is drawn at.
    QSize size() const { return m_size; }
    int count() const { return int(m_paths.size()); }
    // The picture for a device of the given pixel ratio: above 1, the "@2x"
    // rendition where there is one (its device pixel ratio is 2), else the
    // plain one. A null pixmap when the index is outside the list.
    QPixmap picture(int index, qreal devicePixelRatio = 1) const;

private:
    QSize m_size;
    QStringList m_paths;
    mutable QList<QPixmap> m_cache;
    mutable QList<QPixmap> m_cache2x;
};

// The name of a picture's "@2x" rendition: "@2x" before the extension.
QString DoubleResolutionPath(const QString &path);
