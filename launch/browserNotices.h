// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"

#include <QString>

#include <functional>

// Where what the user is told about the browser choice goes: the window's
// message box, set once at start-up; while a recorder's guard lives (tests),
// the recorder instead.
using BrowserNotice = std::function<void(const QString &text)>;
void SetBrowserNoticeBox(BrowserNotice show);
ScopedOverride<BrowserNotice> RecordBrowserNotices(BrowserNotice recorder);
// Tells the user, where the two above say.
void TellBrowserNotice(const QString &text);
