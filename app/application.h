#pragma once

#include <QApplication>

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
// then the three forms in their order. The main window ends the program when
// it has closed.
void SetUpApplication(Application &application);
void CreateForms(Application &application);
