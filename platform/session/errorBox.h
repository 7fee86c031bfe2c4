// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"

#include <QString>

#include <functional>

class QWidget;

// The application's standard error box: a critical message box captioned with
// the application title.
void ShowStandardError(const QString &message);
void SetApplicationTitle(const QString &title);
QString ApplicationTitle();

// While the guard lives, the recorder receives each message instead of a
// modal box being shown.
using ErrorBoxRecorder = std::function<void(const QString &message)>;
ScopedOverride<ErrorBoxRecorder> RecordErrorBoxes(ErrorBoxRecorder recorder);
