// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures at twice the pixel density: the sharper renditions are the ones
// that reach the screen, pixel for pixel.
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"

#include "app/application.h"
#include "catalogue/logoLists.h"
#include "platform/widgets/imageList.h"

#include <QPainter>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

// A picture file drawn on white, as a logo cell shows it, pixel for pixel.
QImage OnWhite(const QString &path)
{
    QImage picture(path);
    picture.setDevicePixelRatio(1); // an "@2x" file is read with ratio 2
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    return image;
}

// Pixels only, in one format: premultiplied, as pixmaps keep them.
QImage Plain(const QImage &image)
{
    QImage plain = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    plain.setDevicePixelRatio(1);
    return plain;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenHasTwoPixelsPerPoint()
    {
        // Every other case here means something only at this density.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void doubleResolutionPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("@2x goes before the extension")
            << u":/pictures/logos/c1_r01.png"_s << u":/pictures/logos/c1_r01@2x.png"_s;
        QTest::newRow("a dot in a folder name is no extension")
            << u"/a.b/logo"_s << u"/a.b/logo@2x"_s;
        QTest::newRow("only the last dot counts") << u"x/logo.v2.png"_s << u"x/logo.v2@2x.png"_s;
    }
    void doubleResolutionPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(DoubleResolutionPath(path), expected);
    }

    void pictureForRatio_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qreal>("pictureRatio");
        const QString logo = u":/pictures/logos/c1_r01.png"_s;
        const QString logo2x = u":/pictures/logos/c1_r01@2x.png"_s;
        // The program's icons come in sizes of their own, with no @2x files.
        const QString single = u":/pictures/icons/orvanta-32.png"_s;
        QTest::newRow("ratio 1 shows the plain picture") << logo << 1.0 << logo << 1.0;
        QTest::newRow("ratio 2 shows the @2x picture") << logo << 2.0 << logo2x << 2.0;
        QTest::newRow("a fractional ratio above 1 shows the @2x picture")
            << logo << 1.5 << logo2x << 2.0;
        QTest::newRow("without an @2x file ratio 2 shows the plain picture")
            << single << 2.0 << single << 1.0;
    }
    void pictureForRatio()
    {
        QFETCH(QString, path);
        QFETCH(qreal, ratio);
        QFETCH(QString, shown);
        QFETCH(qreal, pictureRatio);
        const ImageList list(QSize(100, 50), {path});
        // Asked twice: the second answer comes from the list's memory.
        for (int ask = 0; ask < 2; ++ask) {
            const QPixmap picture = list.picture(0, ratio);
            QCOMPARE(picture.devicePixelRatio(), pictureRatio);
            QCOMPARE(Plain(picture.toImage()), Plain(QImage(shown)));
        }
        // The plain picture is still there for a screen of ratio 1.
        QCOMPARE(Plain(list.picture(0, 1).toImage()), Plain(QImage(path)));
    }

    void logoCellShowsTheSharpLogo_data()
    {
        QTest::addColumn<int>("row");
        // Row 0, the current row at start, wears the focus frame over its picture.
        QTest::newRow("a service's logo") << 1;
        QTest::newRow("another service's logo") << 3;
        QTest::newRow("a logo further down") << 6;
    }
    void logoCellShowsTheSharpLogo()
    {
        QFETCH(int, row);
        WindowFixture fixture;
        fixture.window().resize(542, 500);
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        const QPixmap screen = grid->viewport()->grab();
        QCOMPARE(screen.devicePixelRatio(), 2.0);

        // The logo's 100 x 50 points right of the cell's first column are
        // 200 x 100 device pixels, and they are the @2x file's.
        const QRect cell = grid->cellRect(0, row);
        const QRect logo(QPoint(cell.left() + 1, cell.top()) * 2, QSize(200, 100));
        const QImage shown = screen.toImage().convertToFormat(QImage::Format_RGB32).copy(logo);
        const QString path = DoubleResolutionPath(LogoResourcePaths(1).at(row));
        QCOMPARE(Plain(shown), Plain(OnWhite(path)));
    }

    void toolBarPicturesAreSharp_data()
    {
        QTest::addColumn<QIcon::Mode>("mode");
        QTest::addColumn<QString>("folder");
        QTest::newRow("the grey picture of a button at rest") << QIcon::Normal << u"normal"_s;
        QTest::newRow("the coloured picture under the pointer") << QIcon::Active << u"hot"_s;
    }
    void toolBarPicturesAreSharp()
    {
        QFETCH(QIcon::Mode, mode);
        QFETCH(QString, folder);
        WindowFixture fixture;
        const Ui::TOVForm &ui = fixture.ui();
        const QToolButton *const buttons[] = {ui.WWWButton,     ui.ImagesButton, ui.NewsButton,
                                              ui.PeoplesButton, ui.MP3Button,    ui.SoftButton};
        for (int i = 0; i < 6; ++i) {
            const QPixmap picture = buttons[i]->icon().pixmap(buttons[i]->iconSize(), 2.0, mode);
            QCOMPARE(picture.size(), QSize(64, 64));
            QCOMPARE(Plain(picture.toImage()),
                     Plain(QImage(u":/pictures/toolbar/%1/%2@2x.png"_s.arg(folder).arg(i))));
        }
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv);
    PrepareTestApplication();
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_hidpi.moc"
