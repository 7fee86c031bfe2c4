// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Commands of the menus that belong to no other area, and the wiring of every
// control to its handler.
#include "app/main.h"

#include "ui_TOVForm.h"

#include "about/abouForm.h"
#include "about/makerAddresses.h"
#include "about/supportMail.h"
#include "app/dialogs.h"
#include "app/helpFile.h"
#include "launch/browser.h"
#include "platform/widgets/keyboardMenus.h"
#include "settings/settings.h"

#include <QMenu>
#include <QToolButton>

void TOVForm::connectHandlers()
{
    const Ui::TOVForm &f = *m_ui;
    const auto onClick = [this](QToolButton *button, Handler handler) {
        connect(button, &QToolButton::clicked, this,
                [this, button, handler] { (this->*handler)(button); });
    };
    const auto onChoose = [this](QAction *item, Handler handler) {
        connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
    };

    for (int c = 1; c <= CategoryCount; ++c) {
        const CategoryControls controls = ControlsOf(c);
        onClick(controls.button, controls.handler);
        onChoose(controls.typeItem, controls.handler);
        onChoose(controls.trayItem, controls.handler);
    }

    onChoose(f.NewKeyword1, &TOVForm::NewKeyword1Click);
    onChoose(f.NewKeyword3, &TOVForm::NewKeyword1Click);
    onChoose(f.NewKeyword2, &TOVForm::NewKeyword2Click);
    onChoose(f.OpenURL1, &TOVForm::OpenURL1Click);
    for (int n = 1; n <= 9; ++n) {
        onChoose(SearchesKeywordItem(n), &TOVForm::sClick);
        onChoose(PopupKeywordItem(n), &TOVForm::sn9Click);
    }

    onChoose(f.ShowBanner, &TOVForm::ShowBannerClick);
    onChoose(f.Services1, &TOVForm::Services1Click);
    onChoose(f.Browser1, &TOVForm::Browser1Click);
    onChoose(f.Exit1, &TOVForm::Exit1Click);
    onChoose(f.HomePage2, &TOVForm::HomePage2Click);
    onChoose(f.OtherProducts2, &TOVForm::OtherProducts2Click);
    onChoose(f.WriteLetter2, &TOVForm::WriteLetter2Click);
    onChoose(f.Topic1, &TOVForm::Topic1Click);
    onChoose(f.OVHelp2, &TOVForm::Topic1Click);
    onChoose(f.About1, &TOVForm::About1Click);
    onChoose(f.AboutOV2, &TOVForm::AboutOV2Click);

    DrawGrid *grid = f.WWWDrawGrid;
    connect(grid, &DrawGrid::doubleClicked, this, [this, grid] { WWWDrawGridDblClick(grid); });
    connect(grid, &DrawGrid::activated, this, [this, grid] { WWWDrawGridActivate(grid); });
    connect(grid, &DrawGrid::keyReleased, this, [this, grid](int key, Qt::KeyboardModifiers shift) {
        WWWDrawGridKeyUp(grid, key, shift);
    });
    connect(grid, &DrawGrid::contextMenuRequested, this,
            [this](const QPoint &at, bool fromKeyboard) {
                PopUpMenu(m_ui->ItemPopupMenu, at, fromKeyboard);
            });
}

void TOVForm::ShowBannerClick(QObject *)
{
    BannerOn = !BannerOn;
    m_ui->SysPanel->setVisible(!m_ui->SysPanel->isVisible());
}

void TOVForm::Exit1Click(QObject *)
{
    close();
}

void TOVForm::HomePage2Click(QObject *)
{
    LaunchInBrowser(MakerHomePage(), m_browserChoice);
}

void TOVForm::OtherProducts2Click(QObject *)
{
    LaunchInBrowser(MakerProductsPage(), m_browserChoice);
}

void TOVForm::WriteLetter2Click(QObject *)
{
    OpenSupportMail();
}

void TOVForm::Topic1Click(QObject *)
{
    OpenHelpFile(m_browserChoice);
}

void TOVForm::WWWDrawGridKeyUp(QObject *, int Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_F1)
        OpenHelpFile(m_browserChoice);
}

void TOVForm::About1Click(QObject *)
{
    CreateDialogs(this);
    AboutForm->exec();
}

void TOVForm::AboutOV2Click(QObject *)
{
    CreateDialogs(this);
    AboutForm->exec();
}
