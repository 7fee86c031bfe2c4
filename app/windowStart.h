#pragma once

#include "commandline/commandLine.h"

#include <QString>

// The program is two files: `orvanta`, which reads the command line and hands
// a request to a running program (QtCore only, so that doing so stays light),
// and the window module beside it, loaded only when this start opens a window.

// What the start hands to the window module.
struct WindowStart {
    int argc = 0;
    char **argv = nullptr; // argv[0] is the program
    // Empty for a plain start.
    CommandLineRequest request;
    // The socket later starts hand their requests to, -1 for none.
    int listening = -1;
    QString socketPath;
};

inline constexpr char WindowModuleName[] = "orvanta-window.so";
inline constexpr char RunWindowSymbol[] = "OrvantaRunWindow";
// Runs the window until it closes; returns the exit code.
using RunWindowFunction = int (*)(const WindowStart &start);
