// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/programStarter.h"

#include "platform/desktop/windowsCommandLine.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace
{

ProgramStartRecorder &installedRecorder()
{
    static ProgramStartRecorder instance;
    return instance;
}

} // namespace

void StartProgram(const QString &file, const QString &parameters)
{
    if (file.isEmpty() || file == u"\"\""_s)
        return;
    StartProgramWithArguments(file, SplitWindowsCommandLine(parameters));
}

void StartProgramWithArguments(const QString &file, const QStringList &arguments)
{
    QString program = file;
    if (program.size() >= 2 && program.startsWith(QLatin1Char('"')) &&
        program.endsWith(QLatin1Char('"')))
        program = program.mid(1, program.size() - 2);
    if (program.isEmpty())
        return;
    if (installedRecorder()) {
        installedRecorder()(program, arguments);
        return;
    }
    if (!program.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(program);
        if (!found.isEmpty())
            program = found;
    }
    QProcess::startDetached(program, arguments);
}

ScopedOverride<ProgramStartRecorder> RecordProgramStarts(ProgramStartRecorder recorder)
{
    return {installedRecorder(), std::move(recorder)};
}
