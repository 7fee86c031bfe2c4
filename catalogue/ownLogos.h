// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ownServices.h"

#include <QHash>
#include <QPixmap>

// The logos of own services: the picture the user chose, or the monogram of
// the name. Each is drawn the first time it is shown and kept.
class OwnLogos
{
public:
    QPixmap picture(const OwnService &service, qreal devicePixelRatio = 1);

private:
    QHash<QString, QPixmap> m_cache;
};
