// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/accessibleRoles.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

namespace
{

AnnouncementRecorder &announcementRecorder()
{
    static AnnouncementRecorder recorder;
    return recorder;
}

const char *const RoleProperty = "orvantaAccessibleRole";
const char *const HiddenProperty = "orvantaAccessibleHidden";
const char *const ReadThroughProperty = "orvantaAccessibleReadThrough";
const char *const ReadableMenuProperty = "orvantaReadableMenu";

// The objects given any of the marks above, which are dynamic properties.
// Looking a property up compares its name with each of the class's own
// first, and the factory below looks for marks on every object Qt makes an
// interface for: an object missing here has none.
QSet<const QObject *> &markedObjects()
{
    static QSet<const QObject *> marked;
    return marked;
}

void Mark(QObject *object, const char *property, const QVariant &value)
{
    if (!markedObjects().contains(object)) {
        markedObjects().insert(object);
        QObject::connect(object, &QObject::destroyed, object,
                         [object] { markedObjects().remove(object); });
    }
    object->setProperty(property, value);
}

QVariant MarkOf(const QObject *object, const char *property)
{
    return markedObjects().contains(object) ? object->property(property) : QVariant();
}

// A caption without its access-key marks: "&&" stays one "&".
QString WithoutAccessMarks(const QString &caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                plain += u'&';
            ++i;
            if (i < caption.size() && caption[i] != u'&')
                plain += caption[i];
            continue;
        }
        plain += caption[i];
    }
    return plain;
}

bool IsHidden(const QObject *object)
{
    return MarkOf(object, HiddenProperty).toBool();
}

bool IsReadThrough(const QObject *object)
{
    return MarkOf(object, ReadThroughProperty).toBool();
}

// The widgets assistive technology reads as held by `widget`, in order: its
// children as Qt lists them, less the hidden ones, with those of a read-through
// child in its place.
QList<QWidget *> HeldWidgets(const QWidget *widget)
{
    QList<QWidget *> held;
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || qobject_cast<QFocusFrame *>(child) ||
            qobject_cast<QMenu *>(child) || IsHidden(child))
            continue;
        const QString name = child->objectName();
        if (name == u"qt_rubberband"_s || name == u"qt_spinbox_lineedit"_s)
            continue;
        if (IsReadThrough(child))
            held += HeldWidgets(child);
        else
            held.append(child);
    }
    return held;
}

// Runs an action of assistive technology once its call has returned, so that
// a menu or a dialog it opens does not hold the caller.
template <typename F> void Later(QObject *context, F f)
{
    QMetaObject::invokeMethod(context, std::move(f), Qt::QueuedConnection);
}

// A widget read with the role set for it.
class RoleAccessible : public QAccessibleWidget
{
public:
    RoleAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessibleInterface *parent() const override { return AccessibleParent(widget()); }
    int childCount() const override { return int(HeldWidgets(widget()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> held = HeldWidgets(widget());
        return index >= 0 && index < held.size()
                   ? QAccessible::queryAccessibleInterface(held[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object())
            return -1;
        return int(HeldWidgets(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QWidget *held : HeldWidgets(widget())) {
            if (!held->isVisible())
                continue;
            const QRect area(held->mapToGlobal(QPoint(0, 0)), held->size());
            if (area.contains(x, y))
                return QAccessible::queryAccessibleInterface(held);
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        const QAbstractButton *b = button();
        if (b && widget()->accessibleName().isEmpty() && t == QAccessible::Name)
            return WithoutAccessMarks(b->text());
        const auto *label = qobject_cast<const QLabel *>(widget());
        if (label && widget()->accessibleName().isEmpty() && t == QAccessible::Name)
            return label->text();
        if (b && t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(b->text()).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const QAbstractButton *b = button()) {
            s.checkable = b->isCheckable();
            s.checked = b->isChecked();
            s.pressed = b->isDown();
        }
        if (opensMenu())
            s.hasPopup = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (button()) {
            if (opensMenu())
                names << showMenuAction();
            names << pressAction();
        } else if (role() == QAccessible::Link) {
            names << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        QAbstractButton *b = button();
        if (b && (name == pressAction() || name == showMenuAction() || name == toggleAction())) {
            Later(b, [b] { b->click(); });
            return;
        }
        if (!b && role() == QAccessible::Link && name == pressAction()) {
            // A link opens as Return on it opens it.
            QPointer<QWidget> link = widget();
            Later(link, [link] {
                if (!link)
                    return;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(link, &press);
            });
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        const QAbstractButton *b = button();
        if (b && (name == pressAction() || name == showMenuAction())) {
            const QKeySequence key = QKeySequence::mnemonic(b->text());
            return key.isEmpty() ? QStringList()
                                 : QStringList{key.toString(QKeySequence::NativeText)};
        }
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    QAbstractButton *button() const { return qobject_cast<QAbstractButton *>(widget()); }
    bool opensMenu() const { return role() == QAccessible::MenuItem && button(); }
};

// An item of a readable menu, as Qt reads a menu's items: a menu item, checked
// or not, named without the shown shortcut.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemAccessible(QAction *action, QMenu *menu) : m_action(action), m_menu(menu) {}

    bool isValid() const override { return m_action && m_menu; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_menu.data());
    }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && m_action && m_action->menu()
                   ? QAccessible::queryAccessibleInterface(m_action->menu())
                   : nullptr;
    }
    int childCount() const override { return m_action && m_action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && m_action && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        const QString caption = m_action->text();
        const qsizetype tab = caption.indexOf(u'\t');
        switch (t) {
        case QAccessible::Name:
            return WithoutAccessMarks(tab < 0 ? caption : caption.left(tab));
        case QAccessible::Accelerator:
            return key();
        case QAccessible::Description:
            return m_action->statusTip();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid() || !m_menu->isVisible())
            return {};
        const QRect area = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override
    {
        if (!isValid())
            return QAccessible::NoRole;
        // A checkable item is a menu item with a checked state, as in a
        // stock menu: a screen reader says "Pages checked", not a radio
        // button out of its menu.
        if (m_action->isSeparator())
            return QAccessible::Separator;
        return QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.invisible = !m_action->isVisible() || !m_menu->isVisible();
        s.disabled = !m_action->isEnabled();
        if (m_action->isSeparator())
            return s;
        s.focusable = m_action->isEnabled();
        s.focused = m_menu->isVisible() && m_menu->activeAction() == m_action;
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        s.hasPopup = m_action->menu() != nullptr;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!isValid() || m_action->isSeparator() || !m_action->isEnabled())
            return {};
        if (m_action->menu())
            return {showMenuAction()};
        if (m_action->isCheckable())
            return {toggleAction(), pressAction()};
        return {pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (!actionNames().contains(name))
            return;
        QPointer<QAction> action = m_action;
        QPointer<QMenu> menu = m_menu;
        Later(m_menu, [action, menu] {
            if (!action || !menu)
                return;
            if (action->menu()) {
                menu->setActiveAction(action);
                return;
            }
            // As a click on the item: the menu closes, then the item runs.
            menu->hide();
            action->trigger();
        });
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        const QString shown = key();
        return actionNames().contains(name) && !shown.isEmpty() ? QStringList{shown}
                                                                : QStringList();
    }

private:
    // The key shown after the caption's tab, else the item's shortcut.
    QString key() const
    {
        const QString caption = m_action->text();
        const qsizetype tab = caption.indexOf(u'\t');
        if (tab >= 0)
            return caption.mid(tab + 1);
        return m_action->shortcut().toString(QKeySequence::NativeText);
    }

    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};

// A readable menu: its items are read through the interfaces above.
class MenuAccessible : public QAccessibleWidget
{
public:
    explicit MenuAccessible(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> items = menu()->actions();
        return index >= 0 && index < items.size()
                   ? QAccessible::queryAccessibleInterface(items[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object())))
                     : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *item = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        QAction *lit = menu()->activeAction();
        return lit ? QAccessible::queryAccessibleInterface(lit) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && menu()->accessibleName().isEmpty())
            return WithoutAccessMarks(menu()->title());
        return QAccessibleWidget::text(t);
    }

private:
    QMenu *menu() const { return static_cast<QMenu *>(widget()); }
};

QMenu *ReadableMenuOf(QAction *action)
{
    for (QObject *owner : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(owner);
            menu && MarkOf(menu, ReadableMenuProperty).toBool())
            return menu;
    return nullptr;
}

// While an interface is asked for only to be forgotten, the factory makes
// none: one that Qt has not made yet then costs nothing to forget.
bool forgetting = false;

QAccessibleInterface *RoleFactory(const QString &, QObject *object)
{
    if (forgetting)
        return nullptr;
    if (auto *action = qobject_cast<QAction *>(object)) {
        if (QMenu *menu = ReadableMenuOf(action))
            return new MenuItemAccessible(action, menu);
        return nullptr;
    }
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto *menu = qobject_cast<QMenu *>(object);
        menu && MarkOf(menu, ReadableMenuProperty).toBool())
        return new MenuAccessible(menu);
    const QVariant role = MarkOf(object, RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoleAccessible(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
}

// Forgets the interface Qt made for the object before it was given a role
// (a caption set at construction tells assistive technology, which makes
// one), so that the next one asked for is made by the factory below.
void ForgetInterface(QObject *object)
{
    forgetting = true;
    QAccessibleInterface *const made = QAccessible::queryAccessibleInterface(object);
    forgetting = false;
    if (made)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void InstallRoleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// The role a container is read with once one of its children is left out:
// the one Qt gives a dialog, a window or a plain widget, unless one is set.
void KeepRoleOfParent(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    if (!parent || MarkOf(parent, RoleProperty).isValid())
        return;
    QAccessible::Role role = QAccessible::Client;
    if (qobject_cast<QDialog *>(parent))
        role = QAccessible::Dialog;
    else if (parent->isWindow())
        role = QAccessible::Window;
    SetAccessibleRole(parent, role);
}

} // namespace

void SetAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    InstallRoleFactory();
    Mark(widget, RoleProperty, int(role));
    ForgetInterface(widget);
}

void HideFromAssistiveTechnology(QWidget *widget)
{
    InstallRoleFactory();
    Mark(widget, HiddenProperty, true);
    KeepRoleOfParent(widget);
}

void ReadThrough(QWidget *widget)
{
    InstallRoleFactory();
    Mark(widget, ReadThroughProperty, true);
    KeepRoleOfParent(widget);
}

QAccessibleInterface *AccessibleParent(const QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    while (parent && IsReadThrough(parent) && parent->parentWidget())
        parent = parent->parentWidget();
    if (parent)
        return QAccessible::queryAccessibleInterface(parent);
    return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
}

void MakeMenuReadable(QMenu *menu)
{
    InstallRoleFactory();
    Mark(menu, ReadableMenuProperty, true);
    ForgetInterface(menu);
    for (QAction *item : menu->actions()) {
        ForgetInterface(item);
        // Screen readers keep what they read: a caption, a mark or an
        // enabled state that changes (the keyword items) is told, or they
        // go on reading the old one.
        QObject::connect(item, &QAction::changed, item, [item] {
            QAccessibleEvent renamed(item, QAccessible::NameChanged);
            Announce(&renamed);
            QAccessible::State changes;
            changes.checked = true;
            changes.disabled = true;
            QAccessibleStateChangeEvent state(item, changes);
            Announce(&state);
        });
        if (item->menu())
            MakeMenuReadable(item->menu());
    }
}

void Announce(QAccessibleEvent *event)
{
    if (announcementRecorder())
        announcementRecorder()(event);
    else
        QAccessible::updateAccessibility(event);
}

void AnnounceMessage(QWidget *message)
{
    if (!AnnouncementsHeard() || !message->isVisible())
        return;
    QAccessibleEvent renamed(message, QAccessible::NameChanged);
    Announce(&renamed);
    QAccessibleEvent shown(message, QAccessible::ObjectShow);
    Announce(&shown);
    QAccessibleEvent alert(message, QAccessible::Alert);
    Announce(&alert);
}

bool AnnouncementsHeard()
{
    return announcementRecorder() || QAccessible::isActive();
}

ScopedOverride<AnnouncementRecorder> RecordAnnouncements(AnnouncementRecorder recorder)
{
    return ScopedOverride<AnnouncementRecorder>(announcementRecorder(), std::move(recorder));
}
