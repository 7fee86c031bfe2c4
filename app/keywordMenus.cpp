// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keyword menus and the commands that add or choose a keyword, with the
// searches the grid's context menu starts.
#include "app/main.h"

#include "ui_TOVForm.h"

#include "app/dialogs.h"
#include "keywords/keywordHistory.h"
#include "keywords/newKeyword.h"
#include "launch/launchRequests.h"

#include <QLineEdit>

QAction *TOVForm::SearchesKeywordItem(int n) const
{
    const Ui::TOVForm &f = *m_ui;
    QAction *const items[] = {f.s1, f.s2, f.s3, f.s4, f.s5, f.s6, f.s7, f.s8, f.s9};
    return items[n - 1];
}

QAction *TOVForm::PopupKeywordItem(int n) const
{
    const Ui::TOVForm &f = *m_ui;
    QAction *const items[] = {f.sn1, f.sn2, f.sn3, f.sn4, f.sn5, f.sn6, f.sn7, f.sn8, f.sn9};
    return items[n - 1];
}

void TOVForm::RefreshKeywordMenus(int c)
{
    for (int n = 1; n <= KeywordSlots; ++n) {
        const QString &keyword = KeywordTable[c][n];
        const QString caption = KeywordItemCaption(n, keyword);
        for (QAction *item : {SearchesKeywordItem(n), PopupKeywordItem(n)}) {
            item->setText(caption);
            item->setEnabled(!keyword.isEmpty());
        }
    }
    // Checking one radio item takes the mark off the others of its menu; with
    // no keyword in use no mark changes.
    if (const int d = KeywordSlotInUse(c)) {
        SearchesKeywordItem(d)->setChecked(true);
        PopupKeywordItem(d)->setChecked(true);
    }
}

QString TOVForm::AskForKeyword()
{
    CreateDialogs(this);
    NewKeywordForm->NewKeyword()->setText(QString());
    NewKeywordForm->exec();
    return NewKeywordForm->AcceptedKeyword;
}

void TOVForm::NewKeyword1Click(QObject *)
{
    PushKeyword(CurrentType, AskForKeyword());
    RefreshKeywordMenus(CurrentType);
}

void TOVForm::sClick(QObject *sender)
{
    DefaultKeyword[CurrentType] = sender->property("tag").toInt();
    RefreshKeywordMenus(CurrentType);
}

void TOVForm::sn9Click(QObject *sender)
{
    DefaultKeyword[CurrentType] = sender->property("tag").toInt();
    RefreshKeywordMenus(CurrentType);
    RunSearch(CurrentType, m_ui->WWWDrawGrid->selectionTop(), m_ui->WWWDrawGrid->selectionBottom(),
              m_browserChoice);
}

void TOVForm::NewKeyword2Click(QObject *)
{
    const QString keyword = AskForKeyword();
    if (keyword.isEmpty())
        return;
    PushKeyword(CurrentType, keyword);
    RefreshKeywordMenus(CurrentType);
    RunSearch(CurrentType, m_ui->WWWDrawGrid->selectionTop(), m_ui->WWWDrawGrid->selectionBottom(),
              m_browserChoice);
}

void TOVForm::OpenURL1Click(QObject *)
{
    OpenHomePages(CurrentType, m_ui->WWWDrawGrid->selectionTop(),
                  m_ui->WWWDrawGrid->selectionBottom(), m_browserChoice);
}

void TOVForm::WWWDrawGridDblClick(QObject *)
{
    SearchRows(m_ui->WWWDrawGrid->selectionTop(), m_ui->WWWDrawGrid->selectionBottom());
}

void TOVForm::WWWDrawGridActivate(QObject *sender)
{
    WWWDrawGridDblClick(sender);
}

void TOVForm::SearchRows(int top, int bottom, bool privateRequest)
{
    // A keyword in use outside the nine slots (a hand-edited settings file)
    // counts as none.
    if (KeywordSlotInUse(CurrentType) != 0)
        RunSearch(CurrentType, top, bottom, m_browserChoice, privateRequest);
    else
        OpenHomePages(CurrentType, top, bottom, m_browserChoice, privateRequest);
}
