// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a Chromium profile of 100 search engines (the Web Data headless
// Chromium wrote, with engines added to 100) against opening the same
// database and reading its keywords table with the sqlite3 command-line
// program, each a process of its own, medians of the same run (goal <= 1.5x).
// Both start a program; a bare QtCore program and /bin/true are timed too,
// so that the ratio of the reading alone shows beside the whole, and the
// import program says how long the import took inside it.
//
//   browser_import_bench [runs]     (default 21)

#include "bench/measures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <sqlite3.h>

namespace
{

// Wall time of one run of the program, in ms; nothing when it fails. What
// it printed goes to `output` when asked for.
std::optional<double> Run(const QString &program, const QStringList &arguments,
                          QByteArray *output = nullptr)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    const double ms = timer.nsecsElapsed() / 1e6;
    if (output)
        *output = process.readAllStandardOutput();
    return ms;
}

bool MakeProfile(const QString &path)
{
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(FIXTURE), path))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return false;
    // The browser's own pages are no engines; the rest is filled up to 100
    // with engines as the user adds them (keyword in the path for some).
    const char *sql =
        "DELETE FROM keywords WHERE url NOT LIKE 'http%' AND url NOT LIKE '{google%';"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 200) "
        "INSERT INTO keywords (short_name, keyword, favicon_url, url, input_encodings) "
        "SELECT 'Engine ' || i, 'e' || i, '', CASE i % 3 WHEN 0 THEN 'https://e' || i || "
        "'.example/search/{searchTerms}' ELSE 'https://e' || i || '.example/?q={searchTerms}&n=' "
        "|| i END, CASE i % 4 WHEN 0 THEN 'windows-1251' ELSE 'UTF-8' END FROM n "
        "WHERE i <= 100 - (SELECT count(*) FROM keywords);";
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3.isEmpty()) {
        std::fprintf(stderr,
                     "browser_import_bench: the sqlite3 program is needed (Debian: sqlite3)\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("Web Data"));
    if (!MakeProfile(profile)) {
        std::fprintf(stderr, "browser_import_bench: cannot make the profile\n");
        return 1;
    }
    const QString uri = QStringLiteral("file:") + profile + QStringLiteral("?immutable=1");
    const QStringList readTable{QStringLiteral("-readonly"), uri,
                                QStringLiteral("SELECT short_name, keyword, url, input_encodings, "
                                               "search_url_post_params FROM keywords ORDER BY id")};
    QList<double> import, inside, cli, bare, trueRuns;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, so that the machine's other work falls on all alike.
        QByteArray printed;
        const auto a = Run(QStringLiteral(IMPORT_ONCE), {profile}, &printed);
        const auto b = Run(sqlite3, readTable);
        const auto c = Run(QStringLiteral(BARE_CORE), {});
        const auto d = Run(QStringLiteral("/bin/true"), {});
        if (!a || !b || !c || !d) {
            std::fprintf(stderr, "browser_import_bench: a run failed\n");
            return 1;
        }
        import << *a;
        inside << printed.split('\n').value(1).toDouble();
        cli << *b;
        bare << *c;
        trueRuns << *d;
    }
    const double mi = Median(import), mc = Median(cli), mb = Median(bare), mt = Median(trueRuns),
                 ms = Median(inside);
    const double pastStart = (mi - mb) / std::max(0.01, mc - mt);
    std::printf("Importing 100 engines of a Chromium profile, medians of %d runs\n", runs);
    std::printf("  orvanta import (a QtCore process)   %8.2f ms\n", mi);
    std::printf("    of it the import itself           %8.2f ms\n", ms);
    std::printf("  sqlite3 reading the keywords table  %8.2f ms\n", mc);
    std::printf("  bare QtCore process                 %8.2f ms\n", mb);
    std::printf("  /bin/true                           %8.2f ms\n", mt);
    // The import runs in the window, which has started long before; what
    // compares with the sqlite3 program is the work past each one's start.
    std::printf("  ratio, past each program's start    %8.2fx ((import - bare QtCore) / "
                "(sqlite3 - true); goal <= 1.5x: %s)\n",
                pastStart, pastStart <= 1.5 ? "met" : "not met");
    std::printf("  ratio, the import itself            %8.2fx (against sqlite3 - true)\n",
                ms / std::max(0.01, mc - mt));
    std::printf("  ratio, whole processes              %8.2fx (Qt's own start included)\n",
                mi / mc);
    return 0;
}
