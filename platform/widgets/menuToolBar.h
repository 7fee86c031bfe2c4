#pragma once

#include <QList>
#include <QWidget>

class QMenu;
class QToolButton;

// A menu bar made of flat buttons, one per top-level item of a menu, each
// sized to its caption and dropping that item's very menu below it, so that
// changes made to the menus show the next time one opens.
class MenuToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit MenuToolBar(QWidget *parent = nullptr);

    void setMenu(QMenu *menu);
    QMenu *menu() const { return m_menu; }
    QList<QToolButton *> buttons() const { return m_buttons; }

private:
    void dropDown(QToolButton *button, QMenu *menu);

    QMenu *m_menu = nullptr;
    QList<QToolButton *> m_buttons;
};
