// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/servicesForm.h"

#include "ui_TServicesForm.h"

#include "catalogue/categories.h"
#include "catalogue/closedServices.h"
#include "catalogue/logoLists.h"
#include "catalogue/serviceCheck.h"
#include "catalogue/serviceNames.h"
#include "catalogue/serviceShortcuts.h"
#include "platform/session/chooserFolder.h"
#include "platform/session/errorBox.h"
#include "platform/widgets/accessibleRoles.h"
#include "platform/widgets/imageList.h"
#include "platform/widgets/keyboardMenus.h"
#include "platform/widgets/monogram.h"
#include "servicefiles/browserImportForm.h"
#include "servicefiles/serviceFiles.h"
#include "servicefiles/serviceQuestions.h"
#include "servicefiles/serviceRowDelegate.h"
#include "servicefiles/todaysServices.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

void showMessages(const QStringList &messages)
{
    if (!messages.isEmpty())
        ShowStandardError(messages.join(u'\n'));
}

} // namespace

TServicesForm::TServicesForm(int category, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TServicesForm>())
{
    m_ui->setupUi(this);
    for (int c = 1; c <= CategoryCount; ++c)
        m_ui->CategoryBox->addItem(CategoryCaption(c));
    m_ui->CategoryBox->setCurrentIndex(std::max(category, 1) - 1);
    const Ui::TServicesForm &f = *m_ui;
    f.ServiceList->setItemDelegate(NewServiceRowDelegate(f.ServiceList));
    // What the dialog did last, read out as it happens.
    SetAccessibleRole(f.StatusLabel, QAccessible::AlertMessage);
    connect(f.CategoryBox, &QComboBox::currentIndexChanged, this, [this] {
        showStatus(QString());
        fillList();
    });
    connect(f.ServiceList, &QListWidget::currentRowChanged, this, &TServicesForm::updateButtons);
    connect(f.ServiceList, &QListWidget::itemActivated, this, [this] {
        if (selectedOwn() >= 0)
            EditClick();
        else if (selectedBuiltIn() > 0)
            HideClick();
    });
    connect(f.AddButton, &QPushButton::clicked, this, &TServicesForm::AddClick);
    connect(f.EditButton, &QPushButton::clicked, this, &TServicesForm::EditClick);
    connect(f.RemoveButton, &QPushButton::clicked, this, &TServicesForm::RemoveClick);
    connect(f.HideButton, &QPushButton::clicked, this, &TServicesForm::HideClick);
    connect(f.UpButton, &QPushButton::clicked, this, [this] { MoveClick(-1); });
    connect(f.DownButton, &QPushButton::clicked, this, [this] { MoveClick(1); });
    connect(f.RestoreButton, &QPushButton::clicked, this, &TServicesForm::RestoreClick);
    connect(f.HideClosedButton, &QPushButton::clicked, this, &TServicesForm::HideClosedClick);
    // Import offers files, or the engines of a browser or the desktop.
    auto *importMenu = new QMenu(f.ImportButton);
    connect(importMenu->addAction(tr("From &files...")), &QAction::triggered, this,
            &TServicesForm::ImportClick);
    connect(importMenu->addAction(tr("From a &browser or the desktop\u2026")), &QAction::triggered,
            this, &TServicesForm::ImportFromBrowserClick);
    connect(importMenu->addAction(tr("&Today's services\u2026")), &QAction::triggered, this,
            &TServicesForm::ImportTodaysServicesClick);
    f.ImportButton->setMenu(importMenu);
    importMenu->setAccessibleName(tr("Import"));
    LightFirstItemFromKeyboard(importMenu, f.ImportButton);
    connect(f.ExportButton, &QPushButton::clicked, this, &TServicesForm::ExportClick);
    connect(f.CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    fillList();
    f.ServiceList->setFocus();
}

TServicesForm::~TServicesForm() = default;

int TServicesForm::category() const
{
    return m_ui->CategoryBox->currentIndex() + 1;
}

int TServicesForm::selectedBuiltIn() const
{
    const QListWidgetItem *item = m_ui->ServiceList->currentItem();
    return item ? item->data(ServiceRowRole::BuiltInRole).toInt() : 0;
}

int TServicesForm::selectedOwn() const
{
    const QListWidgetItem *item = m_ui->ServiceList->currentItem();
    return item ? item->data(ServiceRowRole::OwnRole).toInt() : -1;
}

void TServicesForm::fillList(int selectBuiltIn, int selectOwn)
{
    const int c = category();
    QListWidget *list = m_ui->ServiceList;
    list->clear();
    const qreal ratio = devicePixelRatio();
    const ImageList logos(LogoSize, LogoResourcePaths(c));
    const auto add = [list](const QString &name, const QString &address, const QPixmap &logo,
                            const QStringList &marks, int builtIn, int own) {
        auto *item = new QListWidgetItem(QIcon(logo), name);
        item->setData(ServiceRowRole::AddressRole, address);
        item->setData(ServiceRowRole::MarksRole, marks);
        item->setData(ServiceRowRole::BuiltInRole, builtIn);
        item->setData(ServiceRowRole::OwnRole, own);
        // Read out as the row shows it: the name and its marks, then the address.
        QString spoken = name;
        if (marks.contains(u"own"_s))
            spoken += tr(", your own service");
        if (marks.contains(u"hidden"_s))
            spoken += tr(", hidden");
        if (marks.contains(u"closed"_s))
            spoken += tr(", closed");
        item->setData(Qt::AccessibleTextRole, spoken);
        item->setData(Qt::AccessibleDescriptionRole, address);
        item->setToolTip(address);
        list->addItem(item);
        return item;
    };
    for (int n = 1; n < CategoryRowCount[c]; ++n) {
        const QString home = QLatin1String(HomeTable[c][n]);
        QStringList marks;
        if (ClosingYear(home))
            marks << u"closed"_s;
        if (HiddenRows(c).contains(n))
            marks << u"hidden"_s;
        QListWidgetItem *item =
            add(BuiltInServiceName(c, n), home, logos.picture(n, ratio), marks, n, -1);
        // Why the service is marked closed, where its address is read.
        if (const QString closed = ClosedServiceText(c, n); !closed.isEmpty()) {
            item->setData(Qt::AccessibleDescriptionRole, closed);
            item->setToolTip(closed);
        }
        if (n == selectBuiltIn)
            list->setCurrentItem(item);
    }
    const QList<OwnService> &services = OwnServices(c);
    for (int i = 0; i < services.size(); ++i) {
        const OwnService &service = services[i];
        const QString address =
            service.searchAddress.isEmpty() ? service.homePage : service.searchAddress;
        QListWidgetItem *item =
            add(service.name, address, m_logos.picture(service, ratio), {u"own"_s}, 0, i);
        // Its shortcuts beside the name, as browsers show their keywords.
        if (!service.shortcuts.isEmpty()) {
            const QString shortcuts = service.shortcuts.join(u", "_s);
            item->setData(ServiceRowRole::ShortcutsRole, shortcuts);
            item->setData(Qt::AccessibleTextRole, item->data(Qt::AccessibleTextRole).toString() +
                                                      tr(", shortcut %1").arg(shortcuts));
        }
        if (i == selectOwn)
            list->setCurrentItem(item);
    }
    if (!list->currentItem() && list->count() > 0)
        list->setCurrentRow(0);
    if (list->currentItem())
        list->scrollToItem(list->currentItem());
    updateButtons();
}

void TServicesForm::updateButtons()
{
    const Ui::TServicesForm &f = *m_ui;
    const int c = category();
    const int own = selectedOwn();
    const int builtIn = selectedBuiltIn();
    const int ownCount = int(OwnServices(c).size());
    const bool hidden = builtIn > 0 && HiddenRows(c).contains(builtIn);
    const bool exportable =
        std::any_of(OwnServices(c).cbegin(), OwnServices(c).cend(), [](const OwnService &s) {
            return !KeywordPlaceholder(s.searchAddress).isEmpty();
        });
    // A button says what it does, and when it cannot, why.
    const auto set = [](QPushButton *button, bool enabled, const QString &does,
                        const QString &whyNot) {
        button->setEnabled(enabled);
        button->setToolTip(enabled ? does : whyNot);
    };
    const QString builtInWhyNot =
        tr("Built-in services cannot be changed or removed; Hide takes one out of the searches.");
    set(f.EditButton, own >= 0, tr("Change the selected service."), builtInWhyNot);
    set(f.RemoveButton, own >= 0, tr("Remove the selected service."), builtInWhyNot);
    const QString moveWhyNot =
        own < 0 ? tr("Only your own services can be moved; built-in ones keep their order.")
                : QString();
    set(f.UpButton, own > 0, tr("Move the selected service up."),
        own == 0 ? tr("The selected service is already the first of your own.") : moveWhyNot);
    set(f.DownButton, own >= 0 && own < ownCount - 1, tr("Move the selected service down."),
        own == ownCount - 1 ? tr("The selected service is already the last.") : moveWhyNot);
    set(f.HideButton, builtIn > 0,
        hidden ? tr("Bring the selected service back into the searches.")
               : tr("Take the selected service out of the searches."),
        tr("Only built-in services are hidden; your own are removed."));
    f.HideButton->setText(hidden ? tr("S&how") : tr("&Hide"));
    set(f.RestoreButton, !HiddenRows(c).isEmpty(),
        tr("Show every hidden built-in service of %1 again.").arg(CategoryCaption(c)),
        tr("No built-in service of %1 is hidden.").arg(CategoryCaption(c)));
    set(f.HideClosedButton, ShownClosedRowCount() > 0,
        tr("Take every service whose search has closed out of the searches, in every category."),
        tr("Every service whose search has closed is hidden already."));
    set(f.ExportButton, exportable, tr("Write your own services as OpenSearch descriptions."),
        tr("%1 has none of your own services with a search address to export.")
            .arg(CategoryCaption(c)));
    f.ImportButton->setToolTip(
        tr("Add services from OpenSearch descriptions or web-shortcut files."));
}

void TServicesForm::showStatus(const QString &text)
{
    m_ui->StatusLabel->setText(text);
    if (!text.isEmpty())
        AnnounceMessage(m_ui->StatusLabel);
}

QString TServicesForm::status() const
{
    return m_ui->StatusLabel->text();
}

bool TServicesForm::keep(const OwnService &service, int index)
{
    const int c = category();
    QList<OwnService> services = OwnServices(c);
    const int duplicate = DuplicateIndex(services, service, index);
    // A service changed stays in its place in the settings file.
    const auto replace = [&services, &service](int at) {
        const QString section = services[at].section;
        services[at] = service;
        services[at].section = section;
    };
    if (duplicate >= 0) {
        if (!AskServiceQuestion(this, tr("\"%1\" is already among the %2 services. "
                                         "Replace it?")
                                          .arg(services[duplicate].name, CategoryCaption(c))))
            return false;
        replace(duplicate);
        if (index >= 0)
            services.removeAt(index);
    } else if (index >= 0) {
        replace(index);
    } else {
        services.append(service);
    }
    SetOwnServices(c, services);
    fillList(-1, int(DuplicateIndex(services, service)));
    Q_EMIT changed();
    return true;
}

QStringList TServicesForm::namesBesides(int ownIndex) const
{
    const int c = category();
    QStringList names;
    for (int n = 1; n < CategoryRowCount[c]; ++n)
        names << BuiltInServiceName(c, n);
    const QList<OwnService> &services = OwnServices(c);
    for (int i = 0; i < services.size(); ++i)
        if (i != ownIndex)
            names << services[i].name;
    return names;
}

void TServicesForm::AddClick()
{
    TServiceForm form(this);
    form.setWindowTitle(tr("New service"));
    form.setExistingNames(namesBesides(-1));
    form.setShortcuts(ShortcutTable::OfOwnServices(), category(), -1);
    while (form.exec() == QDialog::Accepted) {
        if (keep(form.service(), -1)) {
            // The keyboard goes on from the service kept, selected in the list.
            m_ui->ServiceList->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TServicesForm::EditClick()
{
    const int index = selectedOwn();
    if (index < 0)
        return;
    TServiceForm form(this);
    form.setWindowTitle(tr("Edit Service"));
    form.setExistingNames(namesBesides(index));
    form.setShortcuts(ShortcutTable::OfOwnServices(), category(), index);
    form.setService(OwnServices(category())[index]);
    while (form.exec() == QDialog::Accepted) {
        if (keep(form.service(), index)) {
            // The keyboard goes on from the service kept, selected in the list.
            m_ui->ServiceList->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TServicesForm::RemoveClick()
{
    const int index = selectedOwn();
    if (index < 0)
        return;
    QList<OwnService> services = OwnServices(category());
    const QString name = services[index].name;
    if (!AskServiceQuestion(this,
                            tr("Remove \"%1\" from %2?").arg(name, CategoryCaption(category())),
                            tr("Remove Service")))
        return;
    services.removeAt(index);
    SetOwnServices(category(), services);
    fillList(-1, std::min<int>(index, int(services.size()) - 1));
    showStatus(tr("Removed \"%1\".").arg(name));
    Q_EMIT changed();
}

void TServicesForm::HideClick()
{
    const int n = selectedBuiltIn();
    if (n <= 0)
        return;
    QList<int> hidden = HiddenRows(category());
    if (hidden.contains(n))
        hidden.removeAll(n);
    else
        hidden.append(n);
    SetHiddenRows(category(), hidden);
    fillList(n);
    Q_EMIT changed();
}

void TServicesForm::MoveClick(int step)
{
    const int index = selectedOwn();
    QList<OwnService> services = OwnServices(category());
    const int to = index + step;
    if (index < 0 || to < 0 || to >= services.size())
        return;
    services.move(index, to);
    SetOwnServices(category(), services);
    fillList(-1, to);
    Q_EMIT changed();
}

void TServicesForm::RestoreClick()
{
    SetHiddenRows(category(), {});
    fillList(selectedBuiltIn(), selectedOwn());
    Q_EMIT changed();
}

void TServicesForm::HideClosedClick()
{
    HideClosedRows();
    fillList(selectedBuiltIn(), selectedOwn());
    Q_EMIT changed();
}

void TServicesForm::ImportClick()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Import services"), ChooserStartFolder(),
        tr("OpenSearch descriptions and web shortcuts (*.xml *.desktop);;All files (*)"));
    if (!files.isEmpty()) {
        RememberChooserChoice(files.first());
        ImportFiles(files);
    }
}

void TServicesForm::ImportFiles(const QStringList &files)
{
    const ImportDone done = ImportServiceFilesAsking(this, files, category());
    if (done.category == 0)
        return;
    showImported({done});
    Q_EMIT changed();
}

void TServicesForm::ImportFromBrowserClick()
{
    const ImportDone done = ImportFromBrowserAsking(this);
    if (done.category == 0)
        return;
    showImported({done});
    Q_EMIT changed();
}

void TServicesForm::ImportTodaysServicesClick()
{
    const QList<ImportDone> done = ImportTodaysServicesAsking(this);
    if (done.isEmpty())
        return;
    showImported(done);
    Q_EMIT changed();
}

void TServicesForm::showImported(const QList<ImportDone> &done)
{
    // The new services show in their category, the first of them selected.
    const ImportDone &first = done.first();
    m_ui->CategoryBox->setCurrentIndex(first.category - 1);
    fillList(-1, DuplicateIndex(OwnServices(first.category), first.added.first()));
    qsizetype count = 0;
    for (const ImportDone &one : done)
        count += one.added.size();
    const QString into = CategoryCaption(first.category);
    if (done.size() > 1)
        showStatus(tr("Imported %1 services into %2 categories.")
                       .arg(QString::number(count), QString::number(done.size())));
    else if (count == 1)
        showStatus(tr("Imported \"%1\" into %2.").arg(first.added.first().name, into));
    else
        showStatus(tr("Imported %1 services into %2.").arg(QString::number(count), into));
}

void TServicesForm::ExportClick()
{
    QMessageBox which(QMessageBox::Question, ApplicationTitle(),
                      tr("Export the own services of which categories?"), QMessageBox::Cancel,
                      this);
    QPushButton *one = which.addButton(CategoryCaption(category()), QMessageBox::AcceptRole);
    QPushButton *all = which.addButton(tr("All categories"), QMessageBox::AcceptRole);
    which.exec();
    if (which.clickedButton() != one && which.clickedButton() != all)
        return;
    QList<OwnService> services;
    for (int c = 1; c <= CategoryCount; ++c)
        if (which.clickedButton() == all || c == category())
            services += OwnServices(c);
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Export services into"), ChooserStartFolder());
    RememberChooserChoice(folder);
    if (!folder.isEmpty())
        ExportInto(services, folder);
}

void TServicesForm::ExportInto(const QList<OwnService> &services, const QString &folder)
{
    QStringList written;
    QList<OwnService> exported;
    showMessages(ExportServices(services, folder, &written, &exported));
    // Which service went into which file.
    if (written.isEmpty()) {
        showStatus(tr("Nothing was exported."));
    } else if (written.size() == 1) {
        showStatus(tr("Exported \"%1\" as %2.")
                       .arg(exported.first().name, QDir::toNativeSeparators(written.first())));
    } else {
        QStringList files;
        for (qsizetype i = 0; i < written.size(); ++i)
            files << tr("\"%1\" as %2").arg(exported[i].name, QFileInfo(written[i]).fileName());
        showStatus(tr("Exported %1 services into %2: %3.")
                       .arg(QString::number(written.size()), QDir::toNativeSeparators(folder),
                            files.join(u", "_s)));
    }
}
