// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/documentOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace
{
DocumentOpenRecorder g_recorder;
}

ScopedOverride<DocumentOpenRecorder> RecordDocumentOpens(DocumentOpenRecorder recorder)
{
    return {g_recorder, std::move(recorder)};
}

void OpenDocument(const QString &fileOrAddress)
{
    if (g_recorder) {
        g_recorder(fileOrAddress);
        return;
    }
    const QUrl asUrl(fileOrAddress);
    if (asUrl.scheme().size() > 1) { // "mailto:" and the like; a drive letter is no scheme
        QDesktopServices::openUrl(asUrl);
        return;
    }
    // A bare name means the current directory; a missing file opens nothing.
    const QFileInfo file(QDir::current(), fileOrAddress);
    if (file.exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}
