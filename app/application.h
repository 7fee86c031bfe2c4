// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

struct SettingsLocation;

// The application object. An error that leaves an event handler is shown in
// the standard error box, and the program goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows the error being handled in the standard error box; call it inside a
// catch block. Anything not thrown as an error of ours shows its text, or an
// empty message when it has none.
void ShowCurrentError();

// Start-up after the application object: the title, the pictures, the fonts,
// then the main window, keeping its settings in `settings`.
void SetUpApplication(QApplication &application);
void CreateForms(const SettingsLocation &settings);
// The program ends when the main window has closed, and saves and ends when
// asked to from outside (install once).
void EndWithTheMainWindow(Application &application);
