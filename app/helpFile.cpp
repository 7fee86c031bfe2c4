// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpFile.h"

#include "platform/session/documentOpener.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

void OpenHelpFile()
{
    const QString name = u"oVanta.chm"_s;
    const QString beside = QCoreApplication::applicationDirPath() + u'/' + name;
    OpenDocument(!QFileInfo::exists(name) && QFileInfo::exists(beside) ? beside : name);
}
