// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary desktop in a folder that the XDG_* variables point at while it
// lives, and that is the current folder: the user's settings ("config"), the
// system's ("sysconfig"), the user's data ("data") and the system's
// ("system").

// Files of a tree: each path below the root with its text. In paths, texts
// and expected arguments "@ROOT@" stands for the root and "@RUN@" for a
// program that exists. A text "@PROGRAM@" makes the file a program, "@FIFO@"
// a named pipe, and "@LINK@target" a symbolic link to the target.
using TreeFiles = QList<QPair<QString, QString>>;

QString Entry(const QString &exec, const QString &extraLines = QString());
QString Defaults(const QString &type, const QString &ids);
extern const QString Http;

class DesktopTree
{
public:
    DesktopTree();
    ~DesktopTree();
    DesktopTree(const DesktopTree &) = delete;
    DesktopTree &operator=(const DesktopTree &) = delete;

    QString root() const { return m_dir.path(); }
    QString expanded(QString text) const;
    QStringList expanded(QStringList texts) const;
    void write(const TreeFiles &files);
    void writeFile(const QString &relativePath, const QString &text);
    QString writeProgram(const QString &relativePath);

private:
    QTemporaryDir m_dir;
    QString m_savedCurrent;
};

// The trees both the readers' tests and the comparison with GIO run, as the
// columns "files" (TreeFiles), "desktops" (XDG_CURRENT_DESKTOP, QByteArray),
// "id" (the default browser's desktop id, empty for none) and "started" (the
// program and arguments the browser is started with, before the address).
// Some rows hold only for this program's readers: GIO answers them
// otherwise (on purpose here) or not at all.
enum class TreeRows { All, AsGioAnswers };
void AddDefaultBrowserRows(TreeRows rows);
