// Category switching: the six handlers and what they share.
#include "app/main.h"

#include "ui_TOVForm.h"

#include "catalogue/ownServices.h"
#include "keywords/keywordHistory.h"

#include <QCoreApplication>
#include <QToolButton>

namespace
{

QString Slogan(int c)
{
    static const char *const slogans[] = {
        "",
        QT_TRANSLATE_NOOP("TOVForm", "Use this software to find your favorite pages"),
        QT_TRANSLATE_NOOP("TOVForm", "Use this software to find beautiful images"),
        QT_TRANSLATE_NOOP("TOVForm", "Use this software to find the latest news"),
        QT_TRANSLATE_NOOP("TOVForm", "Use this software to find people"),
        QT_TRANSLATE_NOOP("TOVForm", "Use this software to find music and MP3s"),
        QT_TRANSLATE_NOOP("TOVForm", "Use this software to find powerful software"),
    };
    return QCoreApplication::translate("TOVForm", slogans[c]);
}

} // namespace

// Every way of switching category ends here: the buttons, the Type items
// and the tray items all run the six handlers.
void TOVForm::ShowCategory(int c)
{
    CurrentType = c;
    m_ui->SysPanel->setText(Slogan(c));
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
    const Ui::TOVForm &f = *m_ui;
    for (QToolButton *button :
         {f.WWWButton, f.ImagesButton, f.NewsButton, f.PeoplesButton, f.MP3Button, f.SoftButton})
        button->setChecked(false);
    for (QAction *item :
         {f.ItemPages, f.ItemImages, f.ItemNews, f.ItemPeoples, f.ItemMP3, f.ItemSoft})
        item->setChecked(false);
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
    f.WWWDrawGrid->setRowCount(ServiceRowCount(c));

    QToolButton *const buttons[] = {nullptr,         f.WWWButton, f.ImagesButton, f.NewsButton,
                                    f.PeoplesButton, f.MP3Button, f.SoftButton};
    QAction *const typeItems[] = {nullptr,       f.ItemPages, f.ItemImages, f.ItemNews,
                                  f.ItemPeoples, f.ItemMP3,   f.ItemSoft};
    QAction *const trayItems[] = {nullptr,    f.Pages1, f.Images1,  f.News1,
                                  f.Peoples1, f.MP31,   f.Software1};
    buttons[c]->setChecked(true);
    typeItems[c]->setChecked(true);
    trayItems[c]->setChecked(true);

    // Every cell is drawn anew for the new category before the grid takes the focus.
    f.WWWDrawGrid->hide();
    f.WWWDrawGrid->show();
    f.WWWDrawGrid->viewport()->repaint();
    f.WWWDrawGrid->setFocus();

    RefreshKeywordMenus(c);
}
