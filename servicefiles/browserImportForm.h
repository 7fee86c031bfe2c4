// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"
#include "servicefiles/engineSources.h"
#include "servicefiles/serviceQuestions.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <utility>

namespace Ui
{
class TBrowserImportForm;
} // namespace Ui

// The search engines of a browser profile or of the desktop's web shortcuts,
// chosen in a checklist (name and address; those that cannot be imported
// shown with the reason, unchecked and disabled) and added to a category.
// Sources that name a category of their own (today's services) are listed
// together instead, each under its category's caption and going into it, the
// services the user already has there marked as such and unchecked, the
// others checked.
class TBrowserImportForm : public QDialog
{
    Q_OBJECT
public:
    TBrowserImportForm(const QList<EngineSource> &sources, int category, QWidget *parent = nullptr);
    ~TBrowserImportForm() override;

    Ui::TBrowserImportForm *ui() const { return m_ui.get(); }
    int category() const;
    // The engines checked, as services to import.
    QList<OwnService> checkedServices() const;
    // The same, each with the category it goes into.
    QList<std::pair<int, OwnService>> checkedByCategory() const;

private:
    struct Shown {
        int category; // 0: the one chosen
        ServiceItem engine;
    };
    bool grouped() const;
    void showSource(int index);
    void showAllSources();
    void addEngines(int category, const EngineList &engines);
    void updateButtons();

    std::unique_ptr<Ui::TBrowserImportForm> m_ui;
    QList<EngineSource> m_sources;
    QList<Shown> m_shown;
};

// How the dialog is answered: shown to the user, or, in tests, handed to the
// answer, which checks engines and returns QDialog::Accepted or Rejected.
using BrowserImportAnswer = std::function<int(TBrowserImportForm &form)>;
ScopedOverride<BrowserImportAnswer> AnswerBrowserImport(BrowserImportAnswer answer);

// Finds the sources on this machine, lets the user choose engines and a
// category (the current one offered first), and imports them, asking before
// a duplicate is replaced. Returns the category, or 0 when nothing was
// imported.
int ImportFromBrowserAsking(QWidget *parent, int current);

// Lists today's services (TodaysServicesFolder) and imports those the user
// leaves checked, each into its own category, asking before a duplicate is
// replaced. Returns what each category gained, in the categories' order;
// empty when nothing was imported.
QList<ImportDone> ImportTodaysServicesAsking(QWidget *parent);
