// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopsearch/activation.h"

#include "commandline/requestMessage.h"
#include "platform/desktop/requestChannel.h"

#include <QFileInfo>
#include <QProcess>

void ActivateRequest(const CommandLineRequest &request, const QString &programPath,
                     const QString &socketPath)
{
    if (!socketPath.isEmpty() && HandOverRequest(socketPath, EncodeRequest(request)))
        return;
    // In the program's folder, as the launcher starts it (the help file is
    // opened from there). No shell: the keyword stays one argument.
    QProcess::startDetached(programPath, RequestArguments(request),
                            QFileInfo(programPath).absolutePath());
}
