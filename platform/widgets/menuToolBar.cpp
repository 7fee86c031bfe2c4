#include "platform/widgets/menuToolBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

MenuToolBar::MenuToolBar(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 1, 0, 1);
    row->setSpacing(0);
    row->addStretch();
}

void MenuToolBar::setMenu(QMenu *menu)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_menu = menu;
    if (!menu)
        return;
    auto *row = static_cast<QHBoxLayout *>(layout());
    for (QAction *item : menu->actions()) {
        QMenu *submenu = item->menu();
        if (!submenu)
            continue;
        auto *button = new QToolButton(this);
        button->setObjectName(submenu->objectName() + QLatin1String("Button"));
        // The caption keeps its "&": the button shows the access letter
        // underlined and Alt with that letter drops the menu.
        button->setText(item->text());
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedHeight(19);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(button, &QToolButton::pressed, this,
                [this, button, submenu] { dropDown(button, submenu); });
        row->insertWidget(row->count() - 1, button);
        m_buttons.append(button);
    }
}

void MenuToolBar::dropDown(QToolButton *button, QMenu *menu)
{
    button->setDown(true);
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
    button->setDown(false);
    // The pointer went over to the menu without the button hearing of it:
    // flat again at once, lit again when the pointer next comes over it.
    button->setAttribute(Qt::WA_UnderMouse, false);
    button->update();
}
