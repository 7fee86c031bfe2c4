#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts a program without a shell and without waiting: the file without its
// enclosing double quotes, looked up on PATH when it names no directory, and
// the parameter text split into arguments by the Windows command-line rules.
// An empty file starts nothing. The outcome is not examined.
void StartProgram(const QString &file, const QString &parameters);

// Tests install a recorder that receives the program and arguments instead.
using ProgramStartRecorder =
    std::function<void(const QString &program, const QStringList &arguments)>;
void SetProgramStartRecorder(ProgramStartRecorder recorder);
