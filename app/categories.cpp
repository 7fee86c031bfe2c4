// Category switching: the six handlers and what they share.
#include "app/main.h"

#include "ui_TOVForm.h"

#include "catalogue/ownServices.h"
#include "keywords/keywordHistory.h"

#include <QToolButton>

namespace
{

QString Slogan(int c)
{
    static const char *const slogans[] = {
        "",
        "Use this software to find your favorite pages",
        "Use this software to find beautiful images",
        "Use this software to find the latest news",
        "Use this software to find people",
        "Use this software to find music and MP3s",
        "Use this software to find powerful software",
    };
    return QLatin1String(slogans[c]);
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
        item->setText(QLatin1Char('&') + QString::number(n) + QLatin1String(". (empty)"));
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
