// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ownServices.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One thing an import found: a browser's engine, a web shortcut, a service
// file, or a file that could not be read. Every reader of many gives these,
// and the dialogs and the import take them as they are.
struct ServiceItem {
    QString name;    // as shown: the engine's name, or the file ("<file>, <engine>")
    QString keyword; // the browser's keyword or the shortcut's keys, for showing
    std::optional<OwnService> service; // when it can be imported
    QString note;                      // when it cannot: why
    // The picture the source keeps for it (the bytes of a browser's data:
    // address), for showing beside its name; empty when it keeps none.
    QByteArray icon{};
};

// One line per item that cannot be imported: "<name>: <why>".
QStringList RefusalMessages(const QList<ServiceItem> &items);
