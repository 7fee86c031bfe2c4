#pragma once

#include "app/main.h"
#include "platform/memoryRegistry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The three forms of the program, built as start-up builds them, with the
// error box, the program starter, the document opener and the association
// registry replaced by recorders so that tests see what leaves the program.
struct WindowFixture {
    struct Start {
        QString program;
        QStringList arguments;
    };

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

    QList<Start> starts;
    QStringList errors;
    QStringList openedDocuments;
};

// The program's start-up up to its forms; the test's application object
// must be an Application.
void PrepareTestApplication();
