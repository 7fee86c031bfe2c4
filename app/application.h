#pragma once

#include <QApplication>

// The application object. An error that leaves an event handler is shown in
// the standard error box, and the program goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
