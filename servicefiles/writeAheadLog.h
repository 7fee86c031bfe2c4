// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "servicefiles/browserEngines.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A browser's SQLite database in write-ahead-log mode keeps its latest
// changes in a log beside it ("Web Data-wal") until the browser writes them
// into the file, at the latest when it closes.

// Whether the database's bytes say it is kept in write-ahead-log mode.
bool UsesWriteAheadLog(const QByteArray &database);

// The database's bytes with the log's changes written in. SQLite itself
// replays the log, on copies of the two files in a private temporary folder
// (the browser's files are never opened by SQLite); only whole transactions
// of the log that belong to this database count. A result larger than
// `maxBytes` is refused. Nothing, with `error` set, when it cannot be done.
std::optional<QByteArray> WithWriteAheadLog(const QByteArray &database, const QByteArray &log,
                                            qsizetype maxBytes, QString *error);

// The engines of the "Web Data" at `path`, whose bytes are read, with the
// changes still in its log; where the log cannot be read, without them, and
// the notice says so.
EngineList ReadWebDataWithLog(const QString &path, const QByteArray &bytes);
