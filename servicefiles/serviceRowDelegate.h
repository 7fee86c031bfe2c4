// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// The data of a row of the Services dialog's list, beside its name
// (Qt::DisplayRole) and its logo (Qt::DecorationRole).
namespace ServiceRowRole
{
constexpr int BuiltInRole = Qt::UserRole;
constexpr int OwnRole = Qt::UserRole + 1;
// The service's address, shown under its name.
constexpr int AddressRole = Qt::UserRole + 2;
// Marks shown after the name: "own", "hidden".
constexpr int MarksRole = Qt::UserRole + 3;
// An own service's shortcuts ("wp, wiki"), shown greyed after the name.
constexpr int ShortcutsRole = Qt::UserRole + 4;
} // namespace ServiceRowRole

// Every row of the list alike, built-in or own: the logo (or monogram), the
// name with its marks, and under it the address. Hidden services are greyed.
QStyledItemDelegate *NewServiceRowDelegate(QObject *parent);
