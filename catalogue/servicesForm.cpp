#include "catalogue/servicesForm.h"

#include "ui_TServiceForm.h"
#include "ui_TServicesForm.h"

#include "catalogue/categories.h"
#include "catalogue/serviceCheck.h"
#include "catalogue/serviceFiles.h"
#include "catalogue/serviceQuestions.h"
#include "platform/session/errorBox.h"
#include "platform/widgets/monogram.h"

#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace
{

constexpr int BuiltInRole = Qt::UserRole;
constexpr int OwnRole = Qt::UserRole + 1;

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
    for (QLineEdit *edit : {m_ui->NameEdit, m_ui->SearchEdit, m_ui->HomeEdit, m_ui->PictureEdit})
        connect(edit, &QLineEdit::textChanged, this, &TServiceForm::check);
    connect(m_ui->EncodingBox, &QComboBox::currentTextChanged, this, &TServiceForm::check);
    connect(m_ui->BrowseButton, &QPushButton::clicked, this, &TServiceForm::browsePicture);
    connect(m_ui->ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    check();
}

TServiceForm::~TServiceForm() = default;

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
    if (result.ok() && !picture.isEmpty())
        FitPictureFile(picture, QSize(100, 50), 1, &result.error);
    m_ui->MessageLabel->setText(result.ok() ? result.notice : result.error);
    m_ui->ButtonBox->button(QDialogButtonBox::Ok)->setEnabled(result.ok());
}

void TServiceForm::browsePicture()
{
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Picture"), QString(),
        QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)"));
    if (!file.isEmpty())
        m_ui->PictureEdit->setText(file);
}

// --- the list of services ---

TServicesForm::TServicesForm(int category, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TServicesForm>())
{
    m_ui->setupUi(this);
    for (int c = 1; c <= CategoryCount; ++c)
        m_ui->CategoryBox->addItem(CategoryName(c));
    m_ui->CategoryBox->setCurrentIndex(std::max(category, 1) - 1);
    const Ui::TServicesForm &f = *m_ui;
    connect(f.CategoryBox, &QComboBox::currentIndexChanged, this, [this] { fillList(); });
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
    connect(f.ImportButton, &QPushButton::clicked, this, &TServicesForm::ImportClick);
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
    for (int n = 1; n < CategoryRowCount[c]; ++n) {
        const bool hidden = HiddenRows(c).contains(n);
        auto *item = new QListWidgetItem(QLatin1String(HomeTable[c][n]) +
                                         (hidden ? QLatin1String("  (hidden)") : QLatin1String()));
        item->setData(BuiltInRole, n);
        item->setData(OwnRole, -1);
        if (hidden)
            item->setForeground(list->palette().brush(QPalette::Disabled, QPalette::Text));
        list->addItem(item);
        if (n == selectBuiltIn)
            list->setCurrentItem(item);
    }
    const QList<OwnService> &services = OwnServices(c);
    for (int i = 0; i < services.size(); ++i) {
        auto *item =
            new QListWidgetItem(QIcon(m_logos.picture(services[i], devicePixelRatio())),
                                services[i].name + QLatin1String(" - ") + services[i].homePage);
        item->setData(BuiltInRole, 0);
        item->setData(OwnRole, i);
        list->addItem(item);
        if (i == selectOwn)
            list->setCurrentItem(item);
    }
    if (!list->currentItem() && list->count() > 0)
        list->setCurrentRow(0);
    updateButtons();
}

void TServicesForm::updateButtons()
{
    const Ui::TServicesForm &f = *m_ui;
    const int c = category();
    const int own = selectedOwn();
    const int builtIn = selectedBuiltIn();
    f.EditButton->setEnabled(own >= 0);
    f.RemoveButton->setEnabled(own >= 0);
    f.UpButton->setEnabled(own > 0);
    f.DownButton->setEnabled(own >= 0 && own < OwnServices(c).size() - 1);
    f.HideButton->setEnabled(builtIn > 0);
    f.HideButton->setText(builtIn > 0 && HiddenRows(c).contains(builtIn) ? QStringLiteral("S&how")
                                                                         : QStringLiteral("&Hide"));
    f.RestoreButton->setEnabled(!HiddenRows(c).isEmpty());
    f.ExportButton->setEnabled(
        std::any_of(OwnServices(c).cbegin(), OwnServices(c).cend(), [](const OwnService &s) {
            return !KeywordPlaceholder(s.searchAddress).isEmpty();
        }));
}

bool TServicesForm::keep(const OwnService &service, int index)
{
    const int c = category();
    QList<OwnService> services = OwnServices(c);
    const int duplicate = DuplicateIndex(services, service, index);
    if (duplicate >= 0) {
        if (!AskServiceQuestion(this, QStringLiteral("\"%1\" is already among the %2 services. "
                                                     "Replace it?")
                                          .arg(services[duplicate].name, CategoryName(c))))
            return false;
        services[duplicate] = service;
        if (index >= 0)
            services.removeAt(index);
    } else if (index >= 0) {
        services[index] = service;
    } else {
        services.append(service);
    }
    SetOwnServices(c, services);
    fillList(-1, int(DuplicateIndex(services, service)));
    Q_EMIT changed();
    return true;
}

void TServicesForm::AddClick()
{
    TServiceForm form(this);
    form.setWindowTitle(QStringLiteral("New service"));
    while (form.exec() == QDialog::Accepted)
        if (keep(form.service(), -1))
            return;
}

void TServicesForm::EditClick()
{
    const int index = selectedOwn();
    if (index < 0)
        return;
    TServiceForm form(this);
    form.setService(OwnServices(category())[index]);
    while (form.exec() == QDialog::Accepted)
        if (keep(form.service(), index))
            return;
}

void TServicesForm::RemoveClick()
{
    const int index = selectedOwn();
    if (index < 0)
        return;
    QList<OwnService> services = OwnServices(category());
    services.removeAt(index);
    SetOwnServices(category(), services);
    fillList(-1, std::min<int>(index, int(services.size()) - 1));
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
        this, QStringLiteral("Import services"), QString(),
        QStringLiteral(
            "OpenSearch descriptions and web shortcuts (*.xml *.desktop);;All files (*)"));
    if (files.isEmpty())
        return;
    const int c = ImportServiceFilesAsking(this, files, category());
    if (c == 0)
        return;
    m_ui->CategoryBox->setCurrentIndex(c - 1);
    fillList();
    Q_EMIT changed();
}

void TServicesForm::ExportClick()
{
    QMessageBox which(QMessageBox::Question, ApplicationTitle(),
                      QStringLiteral("Export the own services of which categories?"),
                      QMessageBox::Cancel, this);
    QPushButton *one = which.addButton(CategoryName(category()), QMessageBox::AcceptRole);
    QPushButton *all = which.addButton(QStringLiteral("All categories"), QMessageBox::AcceptRole);
    which.exec();
    if (which.clickedButton() != one && which.clickedButton() != all)
        return;
    QList<OwnService> services;
    for (int c = 1; c <= CategoryCount; ++c)
        if (which.clickedButton() == all || c == category())
            services += OwnServices(c);
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Export services into"));
    if (folder.isEmpty())
        return;
    showMessages(ExportServices(services, folder));
}
