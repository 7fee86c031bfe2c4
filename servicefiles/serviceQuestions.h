// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ownServices.h"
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
// first; 0 when the user cancels. Tests answer in the user's place with the
// category.
using ImportCategoryQuestion = std::function<int(int current)>;
ScopedOverride<ImportCategoryQuestion> AnswerImportCategory(ImportCategoryQuestion answer);
// The question names the services read (`names`) and the category chosen,
// and is titled for what it does; the category can be changed in it.
int AskImportCategory(QWidget *parent, int current, const QStringList &names);

// The question's words: "Import "Lenta" into News?", a few names listed, more
// counted.
QString ImportQuestionText(const QStringList &names, int category);
QString ImportQuestionTitle(qsizetype count);

// What an import did: the category, 0 when nothing was imported, and the
// services it added or replaced there.
struct ImportDone {
    int category = 0;
    QList<OwnService> added;
};

// Reads the files first: those that cannot be read are shown, and when none
// can, nothing is asked. Then asks which category the services read go into,
// naming them, asks before a duplicate is replaced, and shows the services
// left out.
ImportDone ImportServiceFilesAsking(QWidget *parent, const QStringList &files, int current);
// The same into category c, without asking for it; what could not be
// imported is shown at the end.
ImportDone ImportServiceFilesInto(QWidget *parent, const QStringList &files, int c);
