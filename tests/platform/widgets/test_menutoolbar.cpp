// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu band: a flat button per menu, lit under the pointer; its menus
// dropped from the keyboard.
#include "platform/widgets/menuToolBar.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <utility>

using namespace Qt::StringLiterals;

namespace
{

// Keys as they reach a program while a screen reader runs: Qt's bridge to
// assistive technology holds every key press and release until the screen
// reader has seen it, then hands a copy on to where it was going. A shortcut
// acts before that, at once, so the keys pressed before it can arrive after
// what it opened.
class KeysThroughScreenReader : public QObject
{
public:
    KeysThroughScreenReader() { qApp->installEventFilter(this); }
    ~KeysThroughScreenReader() override
    {
        qApp->removeEventFilter(this);
        for (auto &[target, key] : m_held)
            delete key;
    }

    // The screen reader lets the held keys through, in order.
    void letThrough()
    {
        for (auto &[target, key] : std::exchange(m_held, {})) {
            if (target)
                QCoreApplication::postEvent(target, key);
            else
                delete key;
        }
        QCoreApplication::sendPostedEvents();
    }

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        m_held.append(
            {target, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                   key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                   key->isAutoRepeat(), key->count())});
        return true;
    }

private:
    QList<std::pair<QPointer<QObject>, QKeyEvent *>> m_held;
};

} // namespace

class TestMenuToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonIsFlatAgainOnceItsMenuCloses()
    {
        QMenu menus;
        QMenu *options = menus.addMenu(QStringLiteral("&Options"));
        options->addAction(QStringLiteral("E&xit"));
        MenuToolBar band;
        band.setMenu(&menus);
        band.resize(300, 21);
        band.show();
        QVERIFY(QTest::qWaitForWindowExposed(&band));
        QToolButton *button = band.buttons().at(0);
        // Flat away from the pointer.
        QTest::mouseMove(button);
        QTest::mouseMove(&band, QPoint(band.width() - 5, 10));
        QTRY_VERIFY(!button->underMouse());
        const QImage flat = button->grab().toImage();

        // Under the pointer the button is drawn raised.
        QTest::mouseMove(button);
        QTRY_VERIFY(button->underMouse());
        QVERIFY(button->grab().toImage() != flat);

        // The user picks from the menu, away from the button; the menu closes.
        bool menuShown = false;
        QTimer::singleShot(0, options, [&] {
            menuShown = options->isVisible();
            options->close();
        });
        QTest::mousePress(button, Qt::LeftButton);
        QVERIFY(menuShown);
        QCOMPARE(button->grab().toImage(), flat);
    }

    // Alt pressed in a dropped menu closes it; the Alt still held from Alt+T,
    // which dropped it, does not, even when its press reaches the menu late.
    void altOfTheKeysThatDroppedTheMenuLeavesItOpen()
    {
        QMenu menus;
        menus.addMenu(u"&Options"_s)->addAction(u"E&xit"_s);
        QMenu *type = menus.addMenu(u"&Type"_s);
        type->addAction(u"&Pages"_s);
        type->addAction(u"&Images"_s);
        QWidget window;
        auto *band = new MenuToolBar(&window);
        band->setMenu(&menus);
        band->resize(300, 21);
        window.resize(300, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWindow *handle = window.windowHandle();

        KeysThroughScreenReader screenReader;
        bool openOnceAltWasLetGo = false;
        bool closedByAnotherAlt = false;
        connect(type, &QMenu::aboutToShow, type, [&] {
            QTimer::singleShot(0, type, [&] {
                // T and Alt are let go; then the held keys reach the menu: the
                // press of Alt, the releases of T and of Alt.
                QTest::keyRelease(handle, Qt::Key_T, Qt::AltModifier);
                screenReader.letThrough();
                openOnceAltWasLetGo = type->isVisible();
                QTest::keyPress(handle, Qt::Key_Alt);
                screenReader.letThrough();
                closedByAnotherAlt = !type->isVisible();
                type->close();
            });
        });
        // Alt, then T: the Type menu drops (and this returns once it closed).
        QTest::keyPress(handle, Qt::Key_T, Qt::AltModifier);
        QVERIFY(openOnceAltWasLetGo);
        QVERIFY(closedByAnotherAlt);
    }
};

QTEST_MAIN(TestMenuToolBar)
#include "test_menutoolbar.moc"
