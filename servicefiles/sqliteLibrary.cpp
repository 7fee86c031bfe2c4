// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/sqliteLibrary.h"

#include "servicefiles/readingGivenUp.h"

#include <optional>

#include <dlfcn.h>

namespace
{

// Steps of SQLite's machine between two checks, and the checks before a
// statement is given up: a crafted file could make a table a view that never
// ends, or a log whose replay does not.
constexpr int ProgressSteps = 10000;
constexpr int MaxProgressChecks = 5000;

int stopWhenLong(void *checks)
{
    return ++*static_cast<int *>(checks) > MaxProgressChecks || ReadingGivenUp();
}

template <typename Function> bool Resolve(void *handle, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

std::optional<SqliteLibrary> Load()
{
    // The run-time name of Debian's libsqlite3-0, which the package depends on.
    void *const handle = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::nullopt;
    SqliteLibrary l{};
    const bool complete = Resolve(handle, "sqlite3_open_v2", l.open_v2) &&
                          Resolve(handle, "sqlite3_close", l.close) &&
                          Resolve(handle, "sqlite3_db_config", l.db_config) &&
                          Resolve(handle, "sqlite3_progress_handler", l.progress_handler) &&
                          Resolve(handle, "sqlite3_deserialize", l.deserialize) &&
                          Resolve(handle, "sqlite3_errmsg", l.errmsg) &&
                          Resolve(handle, "sqlite3_exec", l.exec) &&
                          Resolve(handle, "sqlite3_prepare_v2", l.prepare_v2) &&
                          Resolve(handle, "sqlite3_step", l.step) &&
                          Resolve(handle, "sqlite3_finalize", l.finalize) &&
                          Resolve(handle, "sqlite3_column_text", l.column_text) &&
                          Resolve(handle, "sqlite3_column_bytes", l.column_bytes) &&
                          Resolve(handle, "sqlite3_limit", l.limit);
    if (!complete) {
        dlclose(handle);
        return std::nullopt;
    }
    // Kept loaded for the rest of the run.
    return l;
}

} // namespace

const SqliteLibrary *Sqlite()
{
    static const std::optional<SqliteLibrary> library = Load();
    return library ? &*library : nullptr;
}

void GuardForeignDatabase(const SqliteLibrary &sqlite, sqlite3 *db, int *checks)
{
    sqlite.db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite.db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite.db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite.db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite.progress_handler(db, ProgressSteps, stopWhenLong, checks);
}

bool RanTooLong(int checks)
{
    return checks > MaxProgressChecks;
}
