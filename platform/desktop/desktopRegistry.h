// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/registry.h"

#include <QString>
#include <QStringList>

#include <optional>

// The registry as the desktop's associations (mimeapps.list, desktop
// entries) answer it. Two kinds of key exist: ".htm", whose default value is
// the desktop-file id of the default web browser, and
// "<id>\shell\open\command", whose default value is that entry's command
// written as a Windows registration would hold it. Every other key is absent.
class DesktopRegistry : public Registry
{
public:
    bool OpenKey(const QString &name) override;
    QString ReadString(const QString &name) override;
    void CloseKey() override;

private:
    std::optional<QString> m_openKey;
    QString m_defaultValue;
};

// A desktop entry's parsed Exec arguments as a launcher passes them when it
// has no file or address to give: "%%" as "%", every other field code as
// nothing, and an argument that was only field codes gone.
QStringList WithoutFieldCodes(const QStringList &arguments);

// Those arguments as one Windows command text: the executable in double
// quotes and every other argument quoted only where the Windows rules need it.
QString WindowsCommandFromExec(const QStringList &arguments);
