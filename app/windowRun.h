// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Application;
class RequestServer;
struct WindowStart;

// What a start that opens the window runs once its application object
// exists: the forms, the request of this start, the message loop until the
// window closes; returns the exit code. Requests from `server` (none when
// null) go to the window.
//
// An error that leaves start-up is shown in the standard error box, then the
// program ends with code 0. No window is left half built, and while the box
// shows, requests are refused, so that each sender learns at once that its
// request was not taken.
int RunMainWindow(Application &application, const WindowStart &start, RequestServer *server);
