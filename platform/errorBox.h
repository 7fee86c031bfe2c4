#pragma once

#include <QString>

#include <functional>

class QWidget;

// The application's standard error box: a critical message box captioned with
// the application title. Tests install a recorder instead of a modal box.
void ShowStandardError(const QString &message);
void SetApplicationTitle(const QString &title);
QString ApplicationTitle();

using ErrorBoxRecorder = std::function<void(const QString &message)>;
void SetErrorBoxRecorder(ErrorBoxRecorder recorder);
