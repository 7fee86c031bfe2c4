// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Category switching: the six handlers and what they share.
#include "app/main.h"

#include "ui_TOVForm.h"

#include "catalogue/ownServices.h"
#include "keywords/keywordHistory.h"

#include <QCoreApplication>
#include <QToolButton>

using namespace Qt::StringLiterals;

TOVForm::CategoryControls TOVForm::ControlsOf(int c) const
{
    struct Row {
        QToolButton *Ui::TOVForm::*button;
        QAction *Ui::TOVForm::*typeItem;
        QAction *Ui::TOVForm::*trayItem;
        Handler handler;
        const char *slogan; // translated where it is shown
    };
    // Entry 0 exists only so that the category number indexes the table.
    static constexpr Row rows[CategoryCount + 1] = {
        {},
        {&Ui::TOVForm::WWWButton, &Ui::TOVForm::ItemPages, &Ui::TOVForm::Pages1,
         &TOVForm::WWWButtonClick,
         QT_TRANSLATE_NOOP("TOVForm", "Use this software to find your favorite pages")},
        {&Ui::TOVForm::ImagesButton, &Ui::TOVForm::ItemImages, &Ui::TOVForm::Images1,
         &TOVForm::ImagesButtonClick,
         QT_TRANSLATE_NOOP("TOVForm", "Use this software to find beautiful images")},
        {&Ui::TOVForm::NewsButton, &Ui::TOVForm::ItemNews, &Ui::TOVForm::News1,
         &TOVForm::NewsButtonClick,
         QT_TRANSLATE_NOOP("TOVForm", "Use this software to find the latest news")},
        {&Ui::TOVForm::PeoplesButton, &Ui::TOVForm::ItemPeoples, &Ui::TOVForm::Peoples1,
         &TOVForm::PeoplesButtonClick,
         QT_TRANSLATE_NOOP("TOVForm", "Use this software to find people")},
        {&Ui::TOVForm::MP3Button, &Ui::TOVForm::ItemMP3, &Ui::TOVForm::MP31,
         &TOVForm::MP3ButtonClick,
         QT_TRANSLATE_NOOP("TOVForm", "Use this software to find music and MP3s")},
        {&Ui::TOVForm::SoftButton, &Ui::TOVForm::ItemSoft, &Ui::TOVForm::Software1,
         &TOVForm::SoftButtonClick,
         QT_TRANSLATE_NOOP("TOVForm", "Use this software to find powerful software")},
    };
    const Row &row = rows[c];
    const Ui::TOVForm &f = *m_ui;
    return {f.*row.button, f.*row.typeItem, f.*row.trayItem, row.handler,
            QCoreApplication::translate("TOVForm", row.slogan)};
}

// Every way of switching category ends here: the buttons, the Type items
// and the tray items all run the six handlers, and so do a request from the
// command line and an import.
void TOVForm::ShowCategory(int c)
{
    CurrentType = c;
    m_ui->SysPanel->setText(ControlsOf(c).slogan);
    ResetCategoryControls();
    SelectCategory(CurrentType);
}

void TOVForm::WWWButtonClick(QObject *)
{
    ShowCategory(1);
}

void TOVForm::ImagesButtonClick(QObject *)
{
    ShowCategory(2);
}

void TOVForm::NewsButtonClick(QObject *)
{
    ShowCategory(3);
}

void TOVForm::PeoplesButtonClick(QObject *)
{
    ShowCategory(4);
}

void TOVForm::MP3ButtonClick(QObject *)
{
    ShowCategory(5);
}

void TOVForm::SoftButtonClick(QObject *)
{
    ShowCategory(6);
}

void TOVForm::ResetCategoryControls()
{
    // The tray items are left as they are: their group unchecks the others
    // when SelectCategory checks one.
    for (int c = 1; c <= CategoryCount; ++c) {
        const CategoryControls controls = ControlsOf(c);
        controls.button->setChecked(false);
        controls.typeItem->setChecked(false);
    }
    for (int n = 1; n <= KeywordSlots; ++n) {
        QAction *item = SearchesKeywordItem(n);
        //: The caption of keyword slot %1 before a category's keywords are filled in.
        item->setText(tr("&%1. (empty)").arg(n));
        item->setChecked(false);
        item->setEnabled(false);
        // The context menu's mark goes too: left standing, it would show a
        // keyword of the category shown before as in use.
        PopupKeywordItem(n)->setChecked(false);
    }
}

void TOVForm::SelectCategory(int c)
{
    const Ui::TOVForm &f = *m_ui;
    // The rows stand for other services: read anew, whatever their number.
    const bool sameCount = f.WWWDrawGrid->rowCount() == ServiceRowCount(c);
    f.WWWDrawGrid->setRowCount(ServiceRowCount(c));
    if (sameCount)
        f.WWWDrawGrid->announceRowsChanged();

    const CategoryControls controls = ControlsOf(c);
    controls.button->setChecked(true);
    controls.typeItem->setChecked(true);
    controls.trayItem->setChecked(true);

    // Every cell is drawn anew for the new category before the grid takes the focus.
    f.WWWDrawGrid->hide();
    f.WWWDrawGrid->show();
    f.WWWDrawGrid->viewport()->repaint();
    f.WWWDrawGrid->setFocus();

    RefreshKeywordMenus(c);
}
