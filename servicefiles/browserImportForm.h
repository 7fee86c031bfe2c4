// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"
#include "servicefiles/engineReading.h"
#include "servicefiles/engineSources.h"
#include "servicefiles/serviceQuestions.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <utility>

class QTreeWidgetItem;

namespace Ui
{
class TBrowserImportForm;
} // namespace Ui

// The search engines of a browser profile or of the desktop's web shortcuts,
// chosen in a table as the browsers list them (name with a check box,
// shortcut, address with the keyword's place as "%s"; those that cannot be
// imported shown with the reason, unchecked and disabled) and added to a
// category, those the category already has marked, with the counts above.
// A browser's file is read away from the window, so that Escape answers
// while it is read. Sources that name a category of their own (today's
// services) are listed together instead, each under its category's caption
// and going into it, the services the user already has there marked as such
// and unchecked, the others checked.
class TBrowserImportForm : public QDialog
{
    Q_OBJECT
public:
    // `sourceNotices`: what finding the sources left out, shown above every
    // source's own message.
    TBrowserImportForm(const QList<EngineSource> &sources, int category, QWidget *parent = nullptr,
                       const QStringList &sourceNotices = {});
    ~TBrowserImportForm() override;

    Ui::TBrowserImportForm *ui() const { return m_ui.get(); }
    int category() const;
    // The engines checked, as services to import.
    QList<OwnService> checkedServices() const;
    // The same, each with the category it goes into.
    QList<std::pair<int, OwnService>> checkedByCategory() const;
    // Whether the chosen source's engines are still being read.
    bool reading() const;

private:
    struct Shown {
        int category; // 0: the one chosen
        ServiceItem engine;
    };
    bool grouped() const;
    void showSource(int index);
    void showAllSources();
    void showRead();
    void showMessage(const QString &message);
    void addEngines(int category, const EngineList &engines);
    void markAlreadyYours();
    void updateButtons();
    void checkChanged(QTreeWidgetItem *item, int column);

    std::unique_ptr<Ui::TBrowserImportForm> m_ui;
    QList<EngineSource> m_sources;
    QStringList m_sourceNotices;
    QList<Shown> m_shown;
    std::unique_ptr<EngineReading> m_reading;
};

// How the dialog is answered: shown to the user, or, in tests, handed to the
// answer, which checks engines and returns QDialog::Accepted or Rejected.
using BrowserImportAnswer = std::function<int(TBrowserImportForm &form)>;
ScopedOverride<BrowserImportAnswer> AnswerBrowserImport(BrowserImportAnswer answer);

// Finds the sources on this machine, lets the user choose engines and a
// category (Pages offered first: browsers' engines search the web's pages),
// and imports them, asking before a duplicate is replaced. Returns the
// category and what it gained; category 0 when nothing was imported.
ImportDone ImportFromBrowserAsking(QWidget *parent);

// Lists today's services (TodaysServicesFolder) and imports those the user
// leaves checked, each into its own category, asking before a duplicate is
// replaced. Returns what each category gained, in the categories' order;
// empty when nothing was imported.
QList<ImportDone> ImportTodaysServicesAsking(QWidget *parent);
