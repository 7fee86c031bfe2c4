#pragma once

#include "catalogue/ownLogos.h"
#include "catalogue/ownServices.h"

#include <QDialog>

#include <memory>

namespace Ui
{
class TServicesForm;
class TServiceForm;
} // namespace Ui

// One own service, typed or changed by the user. Every field is checked as
// the user types; OK is enabled only for a service that can be kept, and the
// message below the fields says what is wrong, or what will happen.
class TServiceForm : public QDialog
{
    Q_OBJECT
public:
    explicit TServiceForm(QWidget *parent = nullptr);
    ~TServiceForm() override;

    void setService(const OwnService &service);
    // The service as typed, completed for keeping.
    OwnService service() const;
    QString message() const;
    bool acceptable() const;

    Ui::TServiceForm *ui() const { return m_ui.get(); }

private:
    void check();
    void browsePicture();

    std::unique_ptr<Ui::TServiceForm> m_ui;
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

    void AddClick();
    void EditClick();
    void RemoveClick();
    void HideClick();
    void MoveClick(int step);
    void RestoreClick();
    void ImportClick();
    void ExportClick();

Q_SIGNALS:
    void changed();

private:
    void fillList(int selectBuiltIn = -1, int selectOwn = -1);
    void updateButtons();
    // Puts the service in, at `index` (-1 appends); a duplicate elsewhere is
    // replaced only when the user says so.
    bool keep(const OwnService &service, int index);
    int selectedBuiltIn() const;
    int selectedOwn() const;

    std::unique_ptr<Ui::TServicesForm> m_ui;
    OwnLogos m_logos;
};
