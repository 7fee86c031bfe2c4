// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/serviceForm.h"

#include "ui_TServiceForm.h"

#include "catalogue/serviceCheck.h"
#include "platform/session/chooserFolder.h"
#include "platform/widgets/accessibleRoles.h"
#include "platform/widgets/monogram.h"

#include <QFileDialog>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace
{

// How long the user pauses in typing before a changed message is announced.
constexpr int MessagePause = 400;

// Encodings offered; any other name the converter knows may be typed.
const char *const Encodings[] = {"UTF-8",      "windows-1252", "ISO-8859-1",   "ISO-8859-2",
                                 "ISO-8859-5", "ISO-8859-15",  "windows-1250", "windows-1251",
                                 "KOI8-R",     "Shift_JIS",    "EUC-JP",       "GBK",
                                 "Big5",       "EUC-KR"};

} // namespace

TServiceForm::TServiceForm(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TServiceForm>())
{
    m_ui->setupUi(this);
    for (const char *encoding : Encodings)
        m_ui->EncodingBox->addItem(QLatin1String(encoding));
    for (QLineEdit *edit : {m_ui->NameEdit, m_ui->ShortcutEdit, m_ui->SearchEdit, m_ui->HomeEdit,
                            m_ui->PictureEdit}) {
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

void TServiceForm::setShortcuts(const ShortcutTable &shortcuts, int category, int index)
{
    m_shortcuts = shortcuts;
    m_category = category;
    m_index = index;
    check();
}

void TServiceForm::setService(const OwnService &service)
{
    m_ui->NameEdit->setText(service.name);
    m_ui->ShortcutEdit->setText(service.shortcuts.join(u", "_s));
    m_ui->SearchEdit->setText(service.searchAddress);
    m_ui->HomeEdit->setText(service.homePage);
    m_ui->EncodingBox->setCurrentText(service.encoding);
    m_ui->PictureEdit->setText(service.picture);
    check();
}

OwnService TServiceForm::typedService() const
{
    OwnService s;
    s.name = m_ui->NameEdit->text();
    s.shortcuts = ShortcutEntries(m_ui->ShortcutEdit->text());
    s.searchAddress = m_ui->SearchEdit->text();
    s.homePage = m_ui->HomeEdit->text();
    s.encoding = m_ui->EncodingBox->currentText();
    s.picture = m_ui->PictureEdit->text();
    return s;
}

OwnService TServiceForm::service() const
{
    OwnService s = CompletedService(typedService());
    // "wp, WP" is one shortcut.
    s.shortcuts = ShortcutsIn(s.shortcuts.join(u','));
    return s;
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
    OwnService s = typedService();
    ServiceCheck result = CheckService(s);
    if (result.ok()) {
        if (const std::optional<QString> taken =
                TakenShortcut(m_shortcuts, s, m_category, m_index)) {
            result.error = *taken;
            result.field = ServiceField::Shortcut;
        }
    }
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
    case ServiceField::Shortcut:
        return m_ui->ShortcutEdit;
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
    for (ServiceField f : {ServiceField::Name, ServiceField::Shortcut, ServiceField::Search,
                           ServiceField::Home, ServiceField::Encoding, ServiceField::Picture}) {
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
