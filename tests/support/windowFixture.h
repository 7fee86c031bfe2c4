// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/main.h"
#include "launch/browserNotices.h"
#include "platform/desktop/programStarter.h"
#include "platform/desktop/registry.h"
#include "platform/session/documentOpener.h"
#include "platform/session/errorBox.h"
#include "platform/widgets/drawGrid.h"
#include "settings/settingsLocation.h"
#include "tests/support/memoryRegistry.h"
#include "tests/support/recordedStarts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The three forms of the program, built as start-up builds them, with the
// error box, the program starter, the document opener, the association
// registry and the browser choice's notices replaced by recorders so that tests see what leaves the
// program. The doubles go with the fixture, whatever way the test ends.
struct WindowFixture {
    // `browserCommand` is the open command the association registry holds for
    // web pages, empty for none; `settingsFile` the settings file's bytes at
    // start, empty for no file.
    explicit WindowFixture(const QString &browserCommand = QString(),
                           const QByteArray &settingsFile = QByteArray(),
                           RegistryValueType commandType = RegistryValueType::Text);
    ~WindowFixture();

    TOVForm &window() const { return *OVForm; }
    Ui::TOVForm &ui() const { return *OVForm->ui(); }

    // Answers the next showing of the new-keyword dialog: types the text and
    // presses Enter, or cancels when `accept` is false.
    void answerNextKeywordDialog(const QString &text, bool accept = true);

    QList<RecordedStart> starts;
    QStringList errors;
    QStringList openedDocuments;
    // What the browser choice told the user.
    QStringList browserNotices;

private:
    ScopedOverride<ErrorBoxRecorder> m_errorBoxes;
    ScopedOverride<ProgramStartRecorder> m_starter;
    ScopedOverride<DocumentOpenRecorder> m_opener;
    ScopedOverride<RegistryFactory> m_registry;
    ScopedOverride<BrowserNotice> m_browserNotices;
};

// The program's start-up up to its forms; the test's application object
// must be an Application.
void PrepareTestApplication();

// Double-clicks the text cell of a grid row as a person does: a click first,
// without which a view reports no double click.
void DoubleClickRow(DrawGrid *grid, int row);

// Where the fixture's window keeps its settings: the test program's own
// location, decided as the front decides the program's.
const SettingsLocation &TestSettingsLocation();
