// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving big settings files: 1, 10 and 100 MB, each in a process
// of its own, against a baseline measured in the same run: a process that
// reads the same file whole and writes a synced copy beside it. Prints seconds
// and peak memory of both, the ratio of the program's memory to the file's
// size, and seconds per MB, which stay flat when the cost is proportional to
// the file.
// Then files of 5,000 to 40,000 own-service sections: loading them, saving
// them unchanged, and saving them with every tenth service renamed and every
// hundredth removed, in microseconds per section, which stay flat when the
// cost is proportional to the number of sections.

#include "bench/measures.h"
#include "catalogue/ownServices.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace
{

constexpr qint64 MiB = 1024 * 1024;

// A settings file of about `size` bytes as a user who keeps notes might have
// it: the program's sections first, then sections of their own with notes of
// mixed length, a line in Windows-1252 now and then.
void WriteSettingsFile(const QString &path, qint64 size)
{
    QByteArray text = "[Option]\nBanner=1\n";
    for (int c = 1; c <= 6; ++c) {
        text += "[Type" + QByteArray::number(c) + "]\n";
        for (int n = 1; n <= 9; ++n)
            text += "Search" + QByteArray::number(n) + "=keyword " + QByteArray::number(n) + "\n";
        text += "Default=1\n";
    }
    for (qint64 i = 0; text.size() < size; ++i) {
        if (i % 50 == 0)
            text += "\n[Notes " + QByteArray::number(i / 50) + "]\n";
        text += "note" + QByteArray::number(i % 50) + "=" +
                QByteArray(int(10 + i * 7919 % 60), char('a' + i % 26)) +
                (i % 97 == 0 ? QByteArray(" caf\xE9") : QByteArray()) + "\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// The child's work on one file: prints seconds and peak MiB.
int Child(const char *mode, const QString &path)
{
    const double idle = PeakMib();
    QElapsedTimer timer;
    timer.start();
    if (std::strcmp(mode, "--program") == 0) {
        LoadSettingsFrom(path);
        SaveSettingsTo(path);
    } else {
        QFile in(path);
        QFile out(path + QStringLiteral(".copy"));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray bytes = in.readAll();
        if (out.write(bytes) != bytes.size() || !out.flush() || ::fdatasync(out.handle()) != 0)
            return 1;
    }
    std::printf("%f %f %f\n", timer.nsecsElapsed() / 1e9, PeakMib(), idle);
    return 0;
}

// A settings file with `sections` own services spread over the six
// categories, as the program writes them, each with a comment of the user's.
void WriteServicesFile(const QString &path, int sections)
{
    QByteArray text = "[Option]\nBanner=1\n";
    for (int i = 0; i < sections; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "[Type" + QByteArray::number(1 + i % 6) + " Service " +
                QByteArray::number(i / 6 + 1) + "]\n; added by hand\nName=Service " + n +
                "\nHomePage=https://s" + n + ".example/\nSearch=https://s" + n +
                ".example/?q={searchTerms}\nEncoding=UTF-8\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// The child's work on a file of own services: prints the seconds of loading,
// of saving unchanged, of saving after changes.
int SectionsChild(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    LoadSettingsFrom(path);
    const double load = timer.nsecsElapsed() / 1e9;
    timer.restart();
    SaveSettingsTo(path);
    const double save = timer.nsecsElapsed() / 1e9;
    for (int c = 1; c <= CategoryCount; ++c) {
        QList<OwnService> services = OwnServices(c);
        for (qsizetype i = services.size() - 1; i >= 0; --i) {
            if (i % 100 == 0)
                services.removeAt(i);
            else if (i % 10 == 0)
                services[i].name += QStringLiteral(" renamed");
        }
        SetOwnServices(c, services);
    }
    timer.restart();
    SaveSettingsTo(path);
    const double edit = timer.nsecsElapsed() / 1e9;
    std::printf("%f %f %f\n", load, save, edit);
    return 0;
}

struct Run {
    double seconds = -1;
    double peakMib = -1;
    double idleMib = -1;
};

Run RunChild(const char *mode, const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), path});
    Run run;
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return run;
    const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
    if (values.size() == 3)
        run = {values[0].toDouble(), values[1].toDouble(), values[2].toDouble()};
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--sections") == 0)
        return SectionsChild(QString::fromLocal8Bit(argv[2]));
    if (argc == 3)
        return Child(argv[1], QString::fromLocal8Bit(argv[2]));

    QTemporaryDir dir;
    std::printf("settings file: load + save by the program, against reading it and writing a "
                "synced copy\n");
    std::printf("%8s %10s %10s %7s %10s %10s %9s %12s\n", "size MB", "program s", "copy s", "ratio",
                "peak MiB", "copy MiB", "mem/size", "program s/MB");
    for (const int megabytes : {1, 10, 100}) {
        const QString path = dir.filePath(QStringLiteral("orvanta%1.ini").arg(megabytes));
        WriteSettingsFile(path, megabytes * MiB);
        const Run copy = RunChild("--copy", path);
        const Run program = RunChild("--program", path);
        // Memory of the file's own: the peak above what the process held at
        // its start.
        const double ratio = (program.peakMib - program.idleMib) / megabytes;
        std::printf("%8d %10.3f %10.3f %7.2f %10.1f %10.1f %9.2f %12.4f\n", megabytes,
                    program.seconds, copy.seconds, program.seconds / copy.seconds, program.peakMib,
                    copy.peakMib, ratio, program.seconds / megabytes);
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".copy"));
    }

    std::printf("\nown-service sections: load, save unchanged, save with 10%% renamed and 1%% "
                "removed; microseconds per section, and the copy's\n");
    std::printf("%9s %8s %10s %10s %10s %10s %10s\n", "sections", "size MB", "load us", "save us",
                "edit us", "copy us", "save/copy");
    for (const int sections : {5000, 10000, 20000, 40000}) {
        const QString path = dir.filePath(QStringLiteral("services%1.ini").arg(sections));
        WriteServicesFile(path, sections);
        const Run copy = RunChild("--copy", path);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--sections"), path});
        QList<QByteArray> values;
        if (child.waitForFinished(600000) && child.exitCode() == 0)
            values = child.readAllStandardOutput().trimmed().split(' ');
        if (values.size() != 3) {
            std::fprintf(stderr, "the child failed on %d sections\n", sections);
            return 1;
        }
        const double perSection = 1e6 / sections;
        std::printf("%9d %8.2f %10.2f %10.2f %10.2f %10.2f %10.2f\n", sections,
                    QFileInfo(path).size() / double(MiB), values[0].toDouble() * perSection,
                    values[1].toDouble() * perSection, values[2].toDouble() * perSection,
                    copy.seconds * perSection, values[1].toDouble() / copy.seconds);
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".copy"));
    }
    return 0;
}
