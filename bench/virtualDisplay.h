// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>

// A virtual X display on the first free display number, or nothing.
struct VirtualDisplay {
    QProcess server;
    QString name;

    bool start()
    {
        using namespace Qt::StringLiterals;
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        if (xvfb.isEmpty())
            return false;
        for (int n = 140; n < 200; ++n) {
            const QString socket = u"/tmp/.X11-unix/X%1"_s.arg(n);
            if (QFile::exists(socket) || QFile::exists(u"/tmp/.X%1-lock"_s.arg(n)))
                continue;
            server.start(xvfb, {u":%1"_s.arg(n), u"-screen"_s, u"0"_s, u"1024x768x24"_s,
                                u"-nolisten"_s, u"tcp"_s, u"-noreset"_s});
            server.waitForStarted();
            for (int wait = 0; wait < 100 && server.state() == QProcess::Running; ++wait) {
                if (QFile::exists(socket)) {
                    name = u":%1"_s.arg(n);
                    return true;
                }
                QThread::msleep(50);
            }
            server.kill();
            server.waitForFinished();
        }
        return false;
    }
    ~VirtualDisplay()
    {
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished();
        }
    }
};
