// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/writeAheadLog.h"

#include "platform/safeFileRead.h"
#include "servicefiles/sqliteLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
           file.write(bytes) == bytes.size() && file.flush();
}

QString cannotReplayText(const QString &why)
{
    return QCoreApplication::translate("BrowserEngines", "The log cannot be replayed: %1.")
        .arg(why);
}

// Writes the log's whole transactions into the database file at `path`
// (SQLite replays the log when it is first read) and leaves the log empty.
// Empty when done, else why not.
QString checkpoint(const SqliteLibrary &sqlite, const QString &path)
{
    sqlite3 *db = nullptr;
    QString problem;
    if (sqlite.open_v2(QFile::encodeName(path).constData(), &db,
                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK) {
        // The file's own code (triggers, views) never runs; a replay that
        // runs too long is given up.
        int checks = 0;
        GuardForeignDatabase(sqlite, db, &checks);
        sqlite3_stmt *statement = nullptr;
        // One row: whether it was blocked, the frames in the log, the frames
        // written into the database.
        if (sqlite.prepare_v2(db, "PRAGMA wal_checkpoint(FULL)", -1, &statement, nullptr) !=
                SQLITE_OK ||
            sqlite.step(statement) != SQLITE_ROW)
            problem = QString::fromUtf8(sqlite.errmsg(db));
        else if (const auto *row = reinterpret_cast<const char *>(sqlite.column_text(statement, 0));
                 !row || qstrcmp(row, "0") != 0)
            problem = u"database is locked"_s; // SQLite's words for SQLITE_BUSY
        sqlite.finalize(statement);
    } else {
        problem = QString::fromUtf8(sqlite.errmsg(db));
    }
    // The last connection's close writes what is left and removes the log.
    if (db && sqlite.close(db) != SQLITE_OK && problem.isEmpty())
        problem = QString::fromUtf8(sqlite.errmsg(db));
    return problem;
}

// The notice of a Web Data read without the changes its browser still keeps
// in the log beside it.
QString unreadLogText(const QString &logPath, const QString &why)
{
    return QCoreApplication::translate(
               "BrowserEngines",
               "The browser still keeps changes to its engines in %1, which are not listed: %2 "
               "Close the browser, then list its engines again to import them all.")
        .arg(QFileInfo(logPath).fileName(), why);
}

QString joined(const QString &first, const QString &second)
{
    return first.isEmpty() ? second : first + u'\n' + second;
}

} // namespace

bool UsesWriteAheadLog(const QByteArray &database)
{
    // The file format's read and write versions, 2 for a write-ahead log.
    return database.size() >= 100 && database[18] == 2 && database[19] == 2;
}

std::optional<QByteArray> WithWriteAheadLog(const QByteArray &database, const QByteArray &log,
                                            qsizetype maxBytes, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return std::nullopt;
    };
    const SqliteLibrary *sqlite = Sqlite();
    if (!sqlite)
        return fail(
            QCoreApplication::translate("BrowserEngines", "The database cannot be opened."));
    // Private to this user (mode 0700) and removed with everything in it.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"Web Data"_s);
    if (!folder.isValid() || !writeFile(path, database) || !writeFile(path + u"-wal"_s, log))
        return fail(QCoreApplication::translate("BrowserEngines", "No copy can be made in %1.")
                        .arg(QDir::tempPath()));
    if (const QString problem = checkpoint(*sqlite, path); !problem.isEmpty())
        return fail(cannotReplayText(problem));
    FileRead read = ReadFileSafely(path, maxBytes);
    if (!read.ok()) {
        if (error)
            *error = read.error;
        return std::nullopt;
    }
    return std::move(read.bytes);
}

EngineList ReadWebDataWithLog(const QString &path, const QByteArray &bytes)
{
    const QString logPath = path + u"-wal"_s;
    // A log of its header alone (32 bytes), or none, holds no changes.
    constexpr qsizetype LogHeaderSize = 32;
    const FileRead log =
        UsesWriteAheadLog(bytes) ? ReadFileSafely(logPath, MaxWebDataSize) : FileRead();
    if (log.result == FileRead::Result::Missing || (log.ok() && log.bytes.size() <= LogHeaderSize))
        return ReadChromiumWebData(bytes);
    QString why = log.error;
    if (log.ok()) {
        if (const std::optional<QByteArray> whole =
                WithWriteAheadLog(bytes, log.bytes, MaxWebDataSize, &why)) {
            EngineList list = ReadChromiumWebData(*whole);
            if (list.error.isEmpty())
                return list;
            why = list.error;
        }
    }
    EngineList list = ReadChromiumWebData(bytes);
    if (list.error.isEmpty())
        list.notice = joined(list.notice, unreadLogText(logPath, why));
    return list;
}
