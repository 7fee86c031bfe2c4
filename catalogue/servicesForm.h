#pragma once

#include "catalogue/ownLogos.h"
#include "catalogue/ownServices.h"
#include "platform/desktop/scopedOverride.h"

#include <QDialog>

#include <functional>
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

// Questions the services dialogs ask; tests answer them.
using ServiceQuestion = std::function<bool(const QString &text)>;
ScopedOverride<ServiceQuestion> AnswerServiceQuestions(ServiceQuestion answer);
bool AskServiceQuestion(QWidget *parent, const QString &text);

// The category files are imported into: asked, the current one offered
// first; 0 when the user cancels. Tests answer it.
using ImportCategoryQuestion = std::function<int(int current)>;
ScopedOverride<ImportCategoryQuestion> AnswerImportCategory(ImportCategoryQuestion answer);
int AskImportCategory(QWidget *parent, int current);

// Imports the files into a category the user picks, asking before a
// duplicate is replaced, and shows what could not be imported. Returns the
// category, or 0 when nothing was imported.
int ImportServiceFilesAsking(QWidget *parent, const QStringList &files, int current);
// The same into category c, without asking for it.
int ImportServiceFilesInto(QWidget *parent, const QStringList &files, int c);
