// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ownLogos.h"

#include "catalogue/logoLists.h"
#include "platform/widgets/monogram.h"

QPixmap OwnLogos::picture(const OwnService &service, qreal devicePixelRatio)
{
    const QString key =
        service.name + u'\n' + service.picture + u'\n' + QString::number(devicePixelRatio);
    const auto found = m_cache.constFind(key);
    if (found != m_cache.cend())
        return *found;
    QPixmap logo;
    // A chosen picture that no longer decodes (moved, deleted) falls back to
    // the monogram rather than leaving the row without a logo.
    if (!service.picture.isEmpty())
        logo = FitPictureFile(service.picture, LogoSize, devicePixelRatio);
    if (logo.isNull())
        logo = DrawMonogram(service.name, LogoSize, devicePixelRatio);
    m_cache.insert(key, logo);
    return logo;
}
