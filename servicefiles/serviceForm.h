// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ownServices.h"
#include "catalogue/serviceCheck.h"
#include "catalogue/serviceShortcuts.h"

#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui
{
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
    // Every category's shortcuts, and the place of the service edited (a
    // category and -1 for a new one): a shortcut another service has is
    // refused.
    void setShortcuts(const ShortcutTable &shortcuts, int category, int index);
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
    OwnService typedService() const;

    QStringList m_existingNames;
    ShortcutTable m_shortcuts;
    int m_category = 0;
    int m_index = -1;
    // Messages show once the user has changed a field and left it (or
    // chosen from a list); while a field is typed in, a message that
    // changes waits until it is left.
    bool m_edited = false;
    bool m_typing = false;
    bool m_error = false;
    QTimer m_announcing;
};
