#pragma once

#include "platform/scopedOverride.h"

#include <QStringList>

#include <functional>

class QWidget;

// The questions asked about own services, and the imports that ask them.
// Tests answer the questions in the user's place.

// A yes-or-no question (replace a duplicate, remove a service ...).
using ServiceQuestion = std::function<bool(const QString &text)>;
ScopedOverride<ServiceQuestion> AnswerServiceQuestions(ServiceQuestion answer);
// `title` names what the question is about; the program's title when empty.
bool AskServiceQuestion(QWidget *parent, const QString &text, const QString &title = QString());

// The category files are imported into: asked, the current one offered
// first; 0 when the user cancels.
using ImportCategoryQuestion = std::function<int(int current)>;
ScopedOverride<ImportCategoryQuestion> AnswerImportCategory(ImportCategoryQuestion answer);
int AskImportCategory(QWidget *parent, int current);

// Imports the files into a category the user picks, asking before a
// duplicate is replaced, and shows what could not be imported. Returns the
// category, or 0 when nothing was imported.
int ImportServiceFilesAsking(QWidget *parent, const QStringList &files, int current);
// The same into category c, without asking for it.
int ImportServiceFilesInto(QWidget *parent, const QStringList &files, int c);
