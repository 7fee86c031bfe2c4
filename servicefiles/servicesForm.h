// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ownLogos.h"
#include "catalogue/ownServices.h"
#include "servicefiles/serviceForm.h"
#include "servicefiles/serviceQuestions.h"

#include <QDialog>

#include <memory>

namespace Ui
{
class TServicesForm;
} // namespace Ui

// The built-in and own services of each category: add, edit, remove, hide
// and show, move own services up and down, restore the built-in list, import
// and export. Changes take effect at once; `changed` tells the main window.
class TServicesForm : public QDialog
{
    Q_OBJECT
public:
    explicit TServicesForm(int category, QWidget *parent = nullptr);
    ~TServicesForm() override;

    int category() const;
    Ui::TServicesForm *ui() const { return m_ui.get(); }
    // What the dialog last did (removed, imported, exported), shown under the
    // list; empty before.
    QString status() const;

    void AddClick();
    void EditClick();
    void RemoveClick();
    void HideClick();
    void MoveClick(int step);
    void RestoreClick();
    void ImportClick();
    void ImportFromBrowserClick();
    void ImportTodaysServicesClick();
    // Hides every closed built-in service of every category.
    void HideClosedClick();
    void ExportClick();
    // What the two do once the files, or the services and the folder, are
    // chosen: the import selects and shows the first service it added, and
    // the status says what each did.
    void ImportFiles(const QStringList &files);
    void ExportInto(const QList<OwnService> &services, const QString &folder);

Q_SIGNALS:
    void changed();

private:
    void fillList(int selectBuiltIn = -1, int selectOwn = -1);
    void updateButtons();
    void showStatus(const QString &text);
    // Shows the first service added, and says what was imported.
    void showImported(const QList<ImportDone> &done);
    // Puts the service in, at `index` (-1 appends); a duplicate elsewhere is
    // replaced only when the user says so.
    bool keep(const OwnService &service, int index);
    int selectedBuiltIn() const;
    int selectedOwn() const;
    // The names of the category's services, less own service `ownIndex`.
    QStringList namesBesides(int ownIndex) const;

    std::unique_ptr<Ui::TServicesForm> m_ui;
    OwnLogos m_logos;
};
