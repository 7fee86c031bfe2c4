// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/errorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace
{
QString g_title;
ErrorBoxRecorder g_recorder;
} // namespace

void SetApplicationTitle(const QString &title)
{
    g_title = title;
}

QString ApplicationTitle()
{
    return g_title;
}

ScopedOverride<ErrorBoxRecorder> RecordErrorBoxes(ErrorBoxRecorder recorder)
{
    return {g_recorder, std::move(recorder)};
}

void ShowStandardError(const QString &message)
{
    if (g_recorder) {
        g_recorder(message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), g_title, message);
}
