// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The baselines of the start-up benchmark: the least a Qt Widgets program does
// to show a window of Orvanta's size. With the argument "--text" the window
// shows one line of text, so the program also pays for the font database:
// the floor of any window with words in it.
#include "bench/firstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    StartClock();
    QApplication application(argc, argv);
    QWidget window;
    window.resize(542, 313);
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        new QLabel(QStringLiteral("Use this software to find your favorite pages"), &window);
    ReportFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
