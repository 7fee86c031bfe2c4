// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPoint>

#include <memory>
#include <optional>

struct BrowserChoice;

namespace Ui
{
class TAboutForm;
}

// The About box: product name, version and two links, one to a mail to the
// maker's support address and one to the product's download page. Created
// once at start-up and shown modally, again and again, with exec().
class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);
    ~TAboutForm() override;

    void BtnOkClick(QObject *Sender);
    void Label4Click(QObject *Sender);
    void Label6Click(QObject *Sender);
    // The download link opens as this choice says (kept by the main window,
    // which outlives the box); with none, in the registered browser.
    void OpenLinksAs(BrowserChoice &choice) { m_browserChoice = &choice; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeLabels();
    void centreOverOwner();

    std::unique_ptr<Ui::TAboutForm> m_ui;
    // Where the box was when last closed; unset until the first showing.
    std::optional<QPoint> m_lastPosition;
    bool m_laidOut = false;
    // While the first showing lasts: centred anew when its frame changes.
    bool m_centring = false;
    BrowserChoice *m_browserChoice = nullptr;
};

extern TAboutForm *AboutForm;
