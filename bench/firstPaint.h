// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

// What the start-up benchmark's child programs share: call StartClock() first
// thing in main(), ReportFirstPaint() before the window is shown. QtCore only,
// so that a library preloaded into a QtCore program can report too. Once the
// window's first paint has been flushed, one line goes to standard output:
//
//   <monotonic clock at first paint, ns> <ns since StartClock()> <peak memory, KiB>
//
// and the process ends on the spot, without tearing anything down (so a
// program with settings saves none).
void StartClock();
void ReportFirstPaint(QObject *window);
