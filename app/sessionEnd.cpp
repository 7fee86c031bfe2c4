// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sessionEnd.h"

#include "app/main.h"
#include "platform/error.h"
#include "platform/session/endRequests.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{

// What closing the window saves. Nobody is there to answer an error box while
// the system shuts down: a failure goes to the error output instead. False
// when the save failed.
bool saveAsClosing()
{
    if (!OVForm)
        return true;
    try {
        OVForm->FormClose();
    } catch (const AppError &error) {
        std::fprintf(stderr, "orvanta: %s\n", qPrintable(error.message()));
        return false;
    }
    return true;
}

} // namespace

void SaveWhenTheSessionEnds()
{
    HandleEndRequests(
        [] {
            // Nothing more is acted on, not even the rest of a request whose
            // question is open now, and nothing asks or shows a box: every
            // event loop, the dialogs' too, ends at once, and the window is
            // not closed (closing would save again, and show a failure).
            if (OVForm)
                OVForm->StopTakingRequests();
            const bool saved = saveAsClosing();
            QCoreApplication::exit(saved ? 0 : 1);
        },
        [] { saveAsClosing(); });
}
