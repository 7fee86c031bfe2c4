// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/sqliteLibrary.h"

#include <optional>

#include <dlfcn.h>

namespace
{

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
