// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu band: a flat button per menu, lit under the pointer.
#include "platform/widgets/menuToolBar.h"

#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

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
};

QTEST_MAIN(TestMenuToolBar)
#include "test_menutoolbar.moc"
