// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/imageList.h"

#include "platform/fileExtension.h"
#include "platform/widgets/pictureFile.h"

#include <QFile>

using namespace Qt::StringLiterals;

ImageList::ImageList(QSize size, const QStringList &paths)
    : m_size(size), m_paths(paths), m_cache(paths.size()), m_cache2x(paths.size())
{
}

QPixmap ImageList::picture(int index, qreal devicePixelRatio) const
{
    if (index < 0 || index >= count())
        return {};
    if (devicePixelRatio > 1) {
        QPixmap &sharp = m_cache2x[index];
        if (sharp.isNull()) {
            const QString path = DoubleResolutionPath(m_paths.at(index));
            if (QFile::exists(path))
                sharp = ReadPicture(path);
            if (!sharp.isNull())
                sharp.setDevicePixelRatio(2);
            else // remembered, so that the file is not looked for again
                sharp = picture(index);
        }
        return sharp;
    }
    QPixmap &cached = m_cache[index];
    if (cached.isNull())
        cached = ReadPicture(m_paths.at(index));
    return cached;
}

QString DoubleResolutionPath(const QString &path)
{
    const qsizetype end = ExtensionStart(path);
    return path.left(end) + u"@2x"_s + path.mid(end);
}
