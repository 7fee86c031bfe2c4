// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "launch/browserChoice.h"
#include "launch/installedBrowsers.h"

#include <QDialog>

#include <memory>

namespace Ui
{
class TBrowserForm;
}

// Options, Browser...: which browser searches open in (the desktop's default
// first, named when known, then every installed browser with its name and
// icon), and whether a request's addresses open in one new window or a
// private one. An option the selected browser does not offer is greyed, its
// reason the greyed box's description and tooltip. Return on the list is OK.
class TBrowserForm : public QDialog
{
    Q_OBJECT
public:
    // `defaultName`: the desktop's default browser's name, empty if unknown.
    TBrowserForm(const QList<InstalledBrowser> &browsers, const QString &defaultName,
                 const BrowserChoice &choice, QWidget *parent = nullptr);
    ~TBrowserForm() override;

    // The choice as the dialog shows it now.
    BrowserChoice choice() const;

    Ui::TBrowserForm *ui() const { return m_ui.get(); }

private:
    void updateOptions();

    std::unique_ptr<Ui::TBrowserForm> m_ui;
    QList<InstalledBrowser> m_browsers;
};
