// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/servicesForm.h"

#include "ui_TServiceForm.h"
#include "ui_TServicesForm.h"

#include "catalogue/browserImportForm.h"
#include "catalogue/categories.h"
#include "catalogue/logoLists.h"
#include "catalogue/serviceCheck.h"
#include "catalogue/serviceFiles.h"
#include "catalogue/serviceNames.h"
#include "catalogue/serviceQuestions.h"
#include "platform/session/chooserFolder.h"
#include "platform/session/errorBox.h"
#include "platform/widgets/accessibleRoles.h"
#include "platform/widgets/imageList.h"
#include "platform/widgets/keyboardMenus.h"
#include "platform/widgets/monogram.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace
{

// How long the user pauses in typing before a changed message is announced.
constexpr int MessagePause = 400;

constexpr int BuiltInRole = Qt::UserRole;
constexpr int OwnRole = Qt::UserRole + 1;
// The service's address, shown under its name.
constexpr int AddressRole = Qt::UserRole + 2;
// Marks shown after the name: "own", "hidden".
constexpr int MarksRole = Qt::UserRole + 3;

// Every row of the list alike, built-in or own: the logo (or monogram), the
// name with its marks, and under it the address. Hidden services are greyed.
class ServiceRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int Margin = 3;
    static constexpr QSize Logo{50, 25};

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *view = opt.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        // The background, the selection and the focus as the style draws them.
        opt.text.clear();
        opt.icon = QIcon();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);

        const QRect area = option.rect.adjusted(Margin, Margin, -Margin, -Margin);
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        const QRect logo(QPoint(area.left(), area.top() + (area.height() - Logo.height()) / 2),
                         Logo);
        painter->save();
        painter->fillRect(logo, Qt::white);
        icon.paint(painter, logo);

        const bool selected = option.state & QStyle::State_Selected;
        const QStringList marks = index.data(MarksRole).toStringList();
        QPalette::ColorGroup group =
            marks.contains(u"hidden"_s) ? QPalette::Disabled : QPalette::Normal;
        const QColor text =
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        QRect lines = area.adjusted(Logo.width() + 2 * Margin, 0, 0, 0);

        // The marks at the right of the first line, each in a frame.
        QFont small = option.font;
        const QFontMetrics smallMetrics(small);
        QFont bold = option.font;
        bold.setBold(true);
        const QFontMetrics boldMetrics(bold);
        const int lineHeight = std::max(boldMetrics.height(), option.fontMetrics.height());
        const int top = area.top() + (area.height() - 2 * lineHeight) / 2;
        int right = lines.right();
        painter->setFont(small);
        for (qsizetype i = marks.size() - 1; i >= 0; --i) {
            const QString mark = marks[i];
            const int width = smallMetrics.horizontalAdvance(mark) + 2 * Margin;
            const QRect frame(right - width + 1, top, width, lineHeight);
            painter->setPen(text);
            painter->drawRect(frame.adjusted(0, 0, -1, -1));
            painter->drawText(frame, Qt::AlignCenter, mark);
            right -= width + Margin;
        }
        painter->setPen(text);
        painter->setFont(bold);
        const QRect nameLine(lines.left(), top, right - lines.left() + 1, lineHeight);
        painter->drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter,
                          boldMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                 Qt::ElideRight, nameLine.width()));
        painter->setFont(option.font);
        const QRect addressLine(lines.left(), top + lineHeight, lines.width(), lineHeight);
        painter->drawText(addressLine, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(index.data(AddressRole).toString(),
                                                        Qt::ElideMiddle, addressLine.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        QFont bold = option.font;
        bold.setBold(true);
        const int lineHeight = std::max(QFontMetrics(bold).height(), option.fontMetrics.height());
        return QSize(Logo.width() + 4 * Margin + 200,
                     std::max(Logo.height(), 2 * lineHeight) + 2 * Margin);
    }
};

// Encodings offered; any other name the converter knows may be typed.
const char *const Encodings[] = {"UTF-8",      "windows-1252", "ISO-8859-1",   "ISO-8859-2",
                                 "ISO-8859-5", "ISO-8859-15",  "windows-1250", "windows-1251",
                                 "KOI8-R",     "Shift_JIS",    "EUC-JP",       "GBK",
                                 "Big5",       "EUC-KR"};

void showMessages(const QStringList &messages)
{
    if (!messages.isEmpty())
        ShowStandardError(messages.join(u'\n'));
}

} // namespace

// --- one service ---

TServiceForm::TServiceForm(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TServiceForm>())
{
    m_ui->setupUi(this);
    for (const char *encoding : Encodings)
        m_ui->EncodingBox->addItem(QLatin1String(encoding));
    for (QLineEdit *edit : {m_ui->NameEdit, m_ui->SearchEdit, m_ui->HomeEdit, m_ui->PictureEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &TServiceForm::check);
        connect(edit, &QLineEdit::textEdited, this, &TServiceForm::typed);
        connect(edit, &QLineEdit::editingFinished, this, &TServiceForm::left);
    }
    connect(m_ui->EncodingBox, &QComboBox::currentTextChanged, this, &TServiceForm::check);
    // A choice from the list is complete at once.
    connect(m_ui->EncodingBox, &QComboBox::activated, this, [this] {
        typed();
        left();
    });
    connect(m_ui->EncodingBox->lineEdit(), &QLineEdit::textEdited, this, &TServiceForm::typed);
    connect(m_ui->EncodingBox->lineEdit(), &QLineEdit::editingFinished, this, &TServiceForm::left);
    // The message is an alert: a screen reader reads it when it appears, and
    // whether it is an error or a warning; the icon beside it says the same
    // to the eye.
    SetAccessibleRole(m_ui->MessageLabel, QAccessible::AlertMessage);
    HideFromAssistiveTechnology(m_ui->MessageIcon);
    m_ui->MessageRow->hide();
    m_announcing.setSingleShot(true);
    m_announcing.setInterval(MessagePause);
    connect(&m_announcing, &QTimer::timeout, this, [this] { AnnounceMessage(m_ui->MessageLabel); });
    connect(m_ui->BrowseButton, &QPushButton::clicked, this, &TServiceForm::browsePicture);
    connect(m_ui->ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    check();
}

TServiceForm::~TServiceForm() = default;

void TServiceForm::setExistingNames(const QStringList &names)
{
    m_existingNames = names;
    check();
}

void TServiceForm::setService(const OwnService &service)
{
    m_ui->NameEdit->setText(service.name);
    m_ui->SearchEdit->setText(service.searchAddress);
    m_ui->HomeEdit->setText(service.homePage);
    m_ui->EncodingBox->setCurrentText(service.encoding);
    m_ui->PictureEdit->setText(service.picture);
    check();
}

OwnService TServiceForm::service() const
{
    OwnService s;
    s.name = m_ui->NameEdit->text();
    s.searchAddress = m_ui->SearchEdit->text();
    s.homePage = m_ui->HomeEdit->text();
    s.encoding = m_ui->EncodingBox->currentText();
    s.picture = m_ui->PictureEdit->text();
    return CompletedService(s);
}

QString TServiceForm::message() const
{
    return m_ui->MessageLabel->text();
}

bool TServiceForm::messageIsError() const
{
    return m_error;
}

bool TServiceForm::acceptable() const
{
    return m_ui->ButtonBox->button(QDialogButtonBox::Ok)->isEnabled();
}

void TServiceForm::check()
{
    OwnService s;
    s.name = m_ui->NameEdit->text();
    s.searchAddress = m_ui->SearchEdit->text();
    s.homePage = m_ui->HomeEdit->text();
    s.encoding = m_ui->EncodingBox->currentText();
    ServiceCheck result = CheckService(s);
    const QString picture = m_ui->PictureEdit->text().trimmed();
    if (result.ok() && !picture.isEmpty()) {
        FitPictureFile(picture, QSize(100, 50), 1, &result.error);
        if (!result.ok())
            result.field = ServiceField::Picture;
    }
    const QString name = s.name.trimmed();
    if (result.ok() && result.notice.isEmpty() && !name.isEmpty() &&
        m_existingNames.contains(name, Qt::CaseInsensitive)) {
        result.notice = tr("Another service is already called \"%1\".").arg(name);
        result.field = ServiceField::Name;
    }
    m_ui->ButtonBox->button(QDialogButtonBox::Ok)->setEnabled(result.ok());
    showMessage(result.ok() ? result.notice : result.error, !result.ok(), result.field);
}

void TServiceForm::typed()
{
    m_typing = true;
}

void TServiceForm::left()
{
    // Left unchanged: nothing new to say.
    if (!m_typing)
        return;
    m_typing = false;
    m_edited = true;
    check();
}

QWidget *TServiceForm::fieldWidget(ServiceField field) const
{
    switch (field) {
    case ServiceField::Name:
        return m_ui->NameEdit;
    case ServiceField::Search:
        return m_ui->SearchEdit;
    case ServiceField::Home:
        return m_ui->HomeEdit;
    case ServiceField::Encoding:
        return m_ui->EncodingBox;
    case ServiceField::Picture:
        return m_ui->PictureEdit;
    case ServiceField::None:
        break;
    }
    return nullptr;
}

void TServiceForm::showMessage(const QString &text, bool error, ServiceField field)
{
    QString shown = m_edited ? text : QString();
    if (m_typing && shown != m_ui->MessageLabel->text())
        shown.clear();
    // The field the message is about is described by it, where a screen
    // reader reads it on coming to the field.
    for (ServiceField f : {ServiceField::Name, ServiceField::Search, ServiceField::Home,
                           ServiceField::Encoding, ServiceField::Picture}) {
        const QString description = f == field ? shown : QString();
        if (fieldWidget(f)->accessibleDescription() != description)
            fieldWidget(f)->setAccessibleDescription(description);
    }
    m_error = error && !shown.isEmpty();
    if (shown == m_ui->MessageLabel->text() && !shown.isEmpty() == m_ui->MessageRow->isVisible())
        return;
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const QStyle::StandardPixmap icon =
        m_error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning;
    m_ui->MessageIcon->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(side, side));
    m_ui->MessageLabel->setAccessibleDescription(m_error ? tr("Error") : tr("Warning"));
    // Hidden while empty, so that a screen reader hears it appear.
    m_ui->MessageRow->setVisible(!shown.isEmpty());
    m_ui->MessageLabel->setText(shown);
    // Said once the user pauses, not at every key of an address being typed.
    if (!shown.isEmpty())
        m_announcing.start();
    else
        m_announcing.stop();
}

void TServiceForm::browsePicture()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Picture"), ChooserStartFolder(),
        tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)"));
    RememberChooserChoice(file);
    if (!file.isEmpty()) {
        m_edited = true;
        m_ui->PictureEdit->setText(file);
    }
}

// --- the list of services ---

TServicesForm::TServicesForm(int category, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TServicesForm>())
{
    m_ui->setupUi(this);
    for (int c = 1; c <= CategoryCount; ++c)
        m_ui->CategoryBox->addItem(CategoryCaption(c));
    m_ui->CategoryBox->setCurrentIndex(std::max(category, 1) - 1);
    const Ui::TServicesForm &f = *m_ui;
    f.ServiceList->setItemDelegate(new ServiceRowDelegate(f.ServiceList));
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
    // Import offers files, or the engines of a browser or the desktop.
    auto *importMenu = new QMenu(f.ImportButton);
    connect(importMenu->addAction(tr("From &files...")), &QAction::triggered, this,
            &TServicesForm::ImportClick);
    connect(importMenu->addAction(tr("From a &browser or the desktop\u2026")), &QAction::triggered,
            this, &TServicesForm::ImportFromBrowserClick);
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
    return item ? item->data(BuiltInRole).toInt() : 0;
}

int TServicesForm::selectedOwn() const
{
    const QListWidgetItem *item = m_ui->ServiceList->currentItem();
    return item ? item->data(OwnRole).toInt() : -1;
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
        item->setData(AddressRole, address);
        item->setData(MarksRole, marks);
        item->setData(BuiltInRole, builtIn);
        item->setData(OwnRole, own);
        // Read out as the row shows it: the name and its marks, then the address.
        QString spoken = name;
        if (marks.contains(u"own"_s))
            spoken += tr(", your own service");
        if (marks.contains(u"hidden"_s))
            spoken += tr(", hidden");
        item->setData(Qt::AccessibleTextRole, spoken);
        item->setData(Qt::AccessibleDescriptionRole, address);
        item->setToolTip(address);
        list->addItem(item);
        return item;
    };
    for (int n = 1; n < CategoryRowCount[c]; ++n) {
        const bool hidden = HiddenRows(c).contains(n);
        QListWidgetItem *item =
            add(BuiltInServiceName(c, n), QLatin1String(HomeTable[c][n]), logos.picture(n, ratio),
                hidden ? QStringList{u"hidden"_s} : QStringList(), n, -1);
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
    // The new services show in their category, the first of them selected.
    m_ui->CategoryBox->setCurrentIndex(done.category - 1);
    fillList(-1, DuplicateIndex(OwnServices(done.category), done.added.first()));
    const QString into = CategoryCaption(done.category);
    if (done.added.size() == 1)
        showStatus(tr("Imported \"%1\" into %2.").arg(done.added.first().name, into));
    else
        showStatus(
            tr("Imported %1 services into %2.").arg(QString::number(done.added.size()), into));
    Q_EMIT changed();
}

void TServicesForm::ImportFromBrowserClick()
{
    const int c = ImportFromBrowserAsking(this, category());
    if (c == 0)
        return;
    m_ui->CategoryBox->setCurrentIndex(c - 1);
    fillList();
    Q_EMIT changed();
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
