// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"

#include <QString>

#include <functional>

// Opens a document or a "mailto:" address with the desktop's "open" action,
// with no owner window. A bare file name is looked for in the current
// directory. The outcome is not examined.
void OpenDocument(const QString &fileOrAddress);

// While the guard lives, the recorder receives what would be opened.
using DocumentOpenRecorder = std::function<void(const QString &fileOrAddress)>;
ScopedOverride<DocumentOpenRecorder> RecordDocumentOpens(DocumentOpenRecorder recorder);
