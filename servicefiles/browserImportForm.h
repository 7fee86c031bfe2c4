// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"
#include "servicefiles/engineSources.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui
{
class TBrowserImportForm;
} // namespace Ui

// The search engines of a browser profile or of the desktop's web shortcuts,
// chosen in a checklist (name and address; those that cannot be imported
// shown with the reason, unchecked and disabled) and added to a category.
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

private:
    void showSource(int index);
    void updateButtons();

    std::unique_ptr<Ui::TBrowserImportForm> m_ui;
    QList<EngineSource> m_sources;
    EngineList m_engines;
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
