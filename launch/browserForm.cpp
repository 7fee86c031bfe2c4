// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/browserForm.h"

#include "ui_TBrowserForm.h"

#include "platform/safeFileRead.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// An icon file larger than this is not an icon.
constexpr qint64 MaxIconBytes = 4 * 1024 * 1024;

QIcon BrowserIcon(const QString &icon)
{
    if (icon.isEmpty())
        return {};
    // An absolute path names a picture; anything else is a name in the
    // theme. The picture is read here, through the safe reader, rather than
    // named to the icon, which would open it whatever it is (a named pipe
    // waits for a writer for ever) when the list is first painted.
    if (QFileInfo(icon).isAbsolute()) {
        const FileRead read = ReadFileSafely(icon, MaxIconBytes);
        const QImage picture = read.ok() ? QImage::fromData(read.bytes) : QImage();
        return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
    }
    return QIcon::fromTheme(icon);
}

// A box is offered when there is no reason against it; a greyed box carries
// its reason once, where a screen reader reads it and the pointer shows it.
void ShowOffered(QCheckBox &box, const QString &reason)
{
    box.setEnabled(reason.isEmpty());
    box.setAccessibleDescription(reason);
    box.setToolTip(reason);
}

} // namespace

TBrowserForm::TBrowserForm(const QList<InstalledBrowser> &browsers, const QString &defaultName,
                           const BrowserChoice &choice, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TBrowserForm>()), m_browsers(browsers)
{
    m_ui->setupUi(this);
    m_ui->BrowserList->addItem(defaultName.isEmpty()
                                   ? tr("The desktop's default")
                                   : tr("The desktop's default (%1)").arg(defaultName));
    int selected = 0;
    for (qsizetype i = 0; i < m_browsers.size(); ++i) {
        const InstalledBrowser &browser = m_browsers[i];
        auto *item = new QListWidgetItem(BrowserIcon(browser.icon), browser.name);
        if (!browser.refusal.isEmpty()) {
            // Greyed, with its reason where a screen reader and the pointer
            // find it.
            item->setFlags(Qt::NoItemFlags);
            item->setToolTip(browser.refusal);
            item->setData(Qt::AccessibleDescriptionRole, browser.refusal);
        } else if (browser.id == choice.application) {
            selected = int(i) + 1;
        }
        m_ui->BrowserList->addItem(item);
    }
    m_ui->BrowserList->setCurrentRow(selected);
    m_ui->OneWindowBox->setChecked(choice.oneWindow);
    m_ui->PrivateBox->setChecked(choice.privateWindow);
    updateOptions();

    connect(m_ui->BrowserList, &QListWidget::currentRowChanged, this, &TBrowserForm::updateOptions);
    // Return where the focused control takes no Return (the list) is OK.
    m_ui->Buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_ui->Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TBrowserForm::~TBrowserForm() = default;

BrowserChoice TBrowserForm::choice() const
{
    BrowserChoice choice;
    const int row = m_ui->BrowserList->currentRow();
    if (row >= 1 && row <= m_browsers.size() && m_browsers[row - 1].refusal.isEmpty())
        choice.application = m_browsers[row - 1].id;
    choice.oneWindow = m_ui->OneWindowBox->isEnabled() && m_ui->OneWindowBox->isChecked();
    choice.privateWindow = m_ui->PrivateBox->isEnabled() && m_ui->PrivateBox->isChecked();
    return choice;
}

void TBrowserForm::updateOptions()
{
    const int row = m_ui->BrowserList->currentRow();
    const BrowserToStart browser = row >= 1 && row <= m_browsers.size()
                                       ? BrowserToStartOf(m_browsers[row - 1])
                                       : DefaultBrowserToStart();
    const OfferedOptions offered = OptionsOfferedFor(browser.family);
    // A greyed option shows unticked: it would not apply.
    if (!offered.oneWindow())
        m_ui->OneWindowBox->setChecked(false);
    if (!offered.privateWindow())
        m_ui->PrivateBox->setChecked(false);
    ShowOffered(*m_ui->OneWindowBox, offered.oneWindowReason);
    ShowOffered(*m_ui->PrivateBox, offered.privateReason);
}
