// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace Ui
{
class TNewKeywordForm;
}
class QLineEdit;

// Asks for one new keyword. The caller empties the edit, shows the dialog
// modally and reads AcceptedKeyword: the edit's text, untrimmed, when the
// user chose "&Save" or pressed Enter; empty otherwise.
class TNewKeywordForm : public QDialog
{
    Q_OBJECT
public:
    explicit TNewKeywordForm(QWidget *parent = nullptr);
    ~TNewKeywordForm() override;

    QString AcceptedKeyword;

    QLineEdit *NewKeyword() const;

    void FormShow();
    void SaveClick();
    void NewKeywordKeyPress(QChar key);
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::TNewKeywordForm> m_ui;
};

extern TNewKeywordForm *NewKeywordForm;
