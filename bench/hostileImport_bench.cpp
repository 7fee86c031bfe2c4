// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser files made to hurt the import, each read in a process of its own:
// a Web Data whose columns compute 60 million characters, one whose engines
// are an endless view, one of 12,000 engines, and a Firefox search file with
// a template of 15 million characters. Prints the median time to the
// reader's answer and the most memory the reading added (goal: an answer
// within a second, under 100 MiB, for every file).
//
//   hostile_import_bench [runs]     (default 5)

#include "bench/measures.h"
#include "servicefiles/browserEngines.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <sqlite3.h>

namespace
{

const QByteArray Table = "CREATE TABLE keywords (id INTEGER PRIMARY KEY, short_name TEXT, "
                         "keyword TEXT, url TEXT, input_encodings TEXT, "
                         "search_url_post_params TEXT);";

struct Case {
    const char *name;
    const char *sql; // a Web Data made so; none for the Firefox file
};

const Case Cases[] = {
    {"Web Data, url computing 60 M characters",
     "CREATE TABLE keywords (id INTEGER PRIMARY KEY, keyword TEXT, short_name TEXT, url TEXT "
     "GENERATED ALWAYS AS (printf('https://x.example/?q={searchTerms}&p=%.*c', 60000000, 'a')) "
     "VIRTUAL); INSERT INTO keywords (id, keyword) VALUES (1, 'x');"},
    {"Web Data, engines an endless view",
     "CREATE VIEW keywords AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n) "
     "SELECT 'a' AS short_name, 'a' AS keyword, 'https://a.example/?q={searchTerms}' AS url, "
     "'' AS input_encodings, '' AS search_url_post_params, i AS id FROM n;"},
    {"Web Data, 12,000 engines", nullptr},
    {"search.json, template of 15 M characters", nullptr},
};

QByteArray WebData(const QString &folder, const QByteArray &sql)
{
    const QString path = folder + QStringLiteral("/Web Data");
    QFile::remove(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK ||
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "cannot make %s\n", qPrintable(path));
    sqlite3_close(db);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Input(int index, const QString &folder)
{
    switch (index) {
    case 2:
        return WebData(folder, Table + "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 "
                                       "FROM n WHERE i < 12000) INSERT INTO keywords SELECT i, "
                                       "'E' || i, 'e' || i, 'https://e' || i || "
                                       "'.example/?q={searchTerms}', 'UTF-8', '' FROM n;");
    case 3:
        return QByteArray("{\"engines\": [{\"_name\": \"Long\", \"_urls\": [{\"template\": "
                          "\"https://x.example/?q={searchTerms}&p=") +
               QByteArray(15'000'000, 'a') + "\"}]}]}";
    default:
        return WebData(folder, Cases[index].sql);
    }
}

// The child: reads the case's input (made before the clock starts) and
// prints milliseconds and the MiB the reading added.
int Child(int index)
{
    QTemporaryDir dir;
    const QByteArray bytes = Input(index, dir.path());
    const double before = PeakMib();
    const long long start = MonotonicNs();
    const EngineList list = index == 3 ? ReadFirefoxSearchJson(bytes) : ReadChromiumWebData(bytes);
    const double ms = (MonotonicNs() - start) / 1e6;
    std::printf("%.2f %.1f %lld\n", ms, PeakMib() - before, qsizetype(list.engines.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return Child(std::atoi(argv[2]));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    bool met = true;
    for (int index = 0; index < int(std::size(Cases)); ++index) {
        QList<double> times;
        QList<double> memory;
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--child"), QString::number(index)});
            if (!child.waitForFinished(120000) || child.exitCode() != 0) {
                std::printf("%-44s the reader did not answer\n", Cases[index].name);
                return 1;
            }
            const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
            times << figures.value(0).toDouble();
            memory << figures.value(1).toDouble();
        }
        const bool ok = Median(times) < 1000 && Median(memory) < 100;
        met = met && ok;
        std::printf("%-44s %8.1f ms %7.1f MiB added\n", Cases[index].name, Median(times),
                    Median(memory));
    }
    std::printf("goal (every file answered within 1 s, under 100 MiB): %s\n", Verdict(met));
    return 0;
}
