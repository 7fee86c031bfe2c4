// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/imageList.h"

#include <QIcon>

#include <memory>

// An icon showing picture `index` of an image list, and under the pointer
// (the icon's Active mode) the same picture of a second list, as tool bars
// with hot-tracking images show their buttons. Each picture is read when it
// is first drawn, so the pointer's pictures cost nothing until the pointer
// comes. Disabled, the picture is greyed by the style.
QIcon ImageListIcon(std::shared_ptr<const ImageList> images,
                    std::shared_ptr<const ImageList> hotImages, int index);
