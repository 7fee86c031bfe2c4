// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keywords/newKeyword.h"

#include "ui_TNewKeywordForm.h"

#include "platform/session/fonts.h"
#include "platform/widgets/dialogKeys.h"

#include <QKeyEvent>
#include <QPushButton>

TNewKeywordForm *NewKeywordForm = nullptr;

TNewKeywordForm::TNewKeywordForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TNewKeywordForm>())
{
    // Set before the children exist, which then inherit it without each
    // being told of a change.
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    m_ui->setupUi(this);
    move(326, 266);
    connect(m_ui->Save, &QPushButton::clicked, this, &TNewKeywordForm::SaveClick);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TNewKeywordForm::BitBtn1Click);
    connect(m_ui->NewKeyword, &QLineEdit::returnPressed, this,
            [this] { NewKeywordKeyPress(QLatin1Char('\r')); });
    AcceptedKeyword.clear();
}

TNewKeywordForm::~TNewKeywordForm() = default;

QLineEdit *TNewKeywordForm::NewKeyword() const
{
    return m_ui->NewKeyword;
}

void TNewKeywordForm::FormShow()
{
    AcceptedKeyword.clear();
    m_ui->NewKeyword->setFocus();
}

void TNewKeywordForm::SaveClick()
{
    close();
    AcceptedKeyword = m_ui->NewKeyword->text();
}

void TNewKeywordForm::NewKeywordKeyPress(QChar key)
{
    if (key == QLatin1Char('\r'))
        SaveClick();
}

void TNewKeywordForm::BitBtn1Click()
{
    close();
}

void TNewKeywordForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TNewKeywordForm::keyPressEvent(QKeyEvent *event)
{
    // Neither button is the cancel button: Esc leaves the dialog open. Enter
    // in the edit has saved already; on a button it presses that button.
    if (TakeDialogKey(this, event))
        return;
    QDialog::keyPressEvent(event);
}
