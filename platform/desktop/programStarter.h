// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"

#include <QString>
#include <QStringList>

#include <functional>

// Starts a program without a shell and without waiting: the file without its
// enclosing double quotes, looked up on PATH when it names no directory, and
// the parameter text split into arguments by the Windows command-line rules.
// An empty file starts nothing. The outcome is not examined.
void StartProgram(const QString &file, const QString &parameters);

// The same with the arguments already apart: each goes to the program as it
// is, a blank or a quote inside it included.
void StartProgramWithArguments(const QString &file, const QStringList &arguments);

// While the guard lives, the recorder receives the program and arguments
// instead of a process being started (tests, benchmarks).
using ProgramStartRecorder =
    std::function<void(const QString &program, const QStringList &arguments)>;
ScopedOverride<ProgramStartRecorder> RecordProgramStarts(ProgramStartRecorder recorder);
