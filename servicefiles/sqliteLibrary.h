// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sqlite3.h>

// SQLite, loaded the first time a browser's "Web Data" is read rather than
// with the window: binding its symbols cost every start of the window about
// 2.6 M instructions, for a library most starts never use.
struct SqliteLibrary {
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_close) close;
    decltype(&sqlite3_db_config) db_config;
    decltype(&sqlite3_progress_handler) progress_handler;
    decltype(&sqlite3_deserialize) deserialize;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_exec) exec;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_bytes) column_bytes;
    decltype(&sqlite3_limit) limit;
};

// The library, loaded once and kept; nullptr when it cannot be loaded.
const SqliteLibrary *Sqlite();

// Guards a connection to another program's database: none of the file's own
// code runs (triggers, views, functions it does not trust), and a statement
// is given up after a bounded number of SQLite's steps, or once the reading
// is given up (ReadingGivenUp). `checks` counts the checks of the bound, and
// must live as long as the connection.
void GuardForeignDatabase(const SqliteLibrary &sqlite, sqlite3 *db, int *checks);
// Whether a statement of a guarded connection was given up for its length.
bool RanTooLong(int checks);
