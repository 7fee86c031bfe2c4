// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ownLogos.h"
#include "catalogue/ownServices.h"
#include "catalogue/serviceCheck.h"

#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui
{
class TServicesForm;
class TServiceForm;
} // namespace Ui

// One own service, typed or changed by the user. Every field is checked as
// the user types; OK is enabled only for a service that can be kept, and the
// message below the fields says what is wrong (an error), or what will happen
// (a warning), once the user has changed a field. The message is read out by
// a screen reader as it appears and changes.
class TServiceForm : public QDialog
{
    Q_OBJECT
public:
    explicit TServiceForm(QWidget *parent = nullptr);
    ~TServiceForm() override;

    void setService(const OwnService &service);
    // The names of the category's other services: a service given one of
    // them is flagged.
    void setExistingNames(const QStringList &names);
    // The service as typed, completed for keeping.
    OwnService service() const;
    QString message() const;
    // Whether the message shown is an error, which keeps OK disabled.
    bool messageIsError() const;
    bool acceptable() const;

    Ui::TServiceForm *ui() const { return m_ui.get(); }

private:
    void check();
    void typed();
    void left();
    void browsePicture();
    void showMessage(const QString &text, bool error, ServiceField field);
    QWidget *fieldWidget(ServiceField field) const;

    std::unique_ptr<Ui::TServiceForm> m_ui;
    QStringList m_existingNames;
    // Messages show once the user has changed a field and left it (or
    // chosen from a list); while a field is typed in, a message that
    // changes waits until it is left.
    bool m_edited = false;
    bool m_typing = false;
    bool m_error = false;
    QTimer m_announcing;
};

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
