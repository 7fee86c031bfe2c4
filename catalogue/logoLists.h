// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QStringList>

// Resource paths of the pictures of category c's logo list, in row order:
// picture 0 the all-services picture, picture n the logo of row n's service.
QStringList LogoResourcePaths(int category);

inline constexpr QSize LogoSize{100, 50};
