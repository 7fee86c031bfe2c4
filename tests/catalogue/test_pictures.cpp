// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"
#include "catalogue/logoLists.h"
#include "catalogue/serviceNames.h"
#include "platform/widgets/imageList.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace
{

// Pixels as stored: Qt reads the @2x of a file name as a device pixel ratio,
// which would halve the picture when it is painted.
QImage Load(const QString &path)
{
    QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

// How a logo looks in the grid: drawn onto a white bitmap.
QImage OnWhite(const QImage &picture)
{
    QImage white(picture.size(), QImage::Format_ARGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, picture);
    return white;
}

// Mean difference per channel of two images of one size, 0 .. 255.
double MeanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

// Share of pixels, 0 .. 1, for which the test holds.
template <typename Test> double Share(const QImage &image, Test test)
{
    int hits = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            hits += test(QColor::fromRgba(image.pixel(x, y))) ? 1 : 0;
    return double(hits) / (image.width() * image.height());
}

// Clearly away from white, whatever the hue.
bool IsInk(const QColor &c)
{
    return c.alpha() > 128 && std::min({c.red(), c.green(), c.blue()}) < 180;
}

bool IsGrey(const QColor &c)
{
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) <= 6;
}

const char *const CategoryNames[] = {"Pages", "Images", "News", "Peoples", "MP3", "Software"};

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Q_INIT_RESOURCE(orvanta); }

    void logoIsALegibleWordmarkWithAHiDpiRendition_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("row");
        for (int c = 1; c <= CategoryCount; ++c)
            for (int n = 0; n < CategoryRowCount[c]; ++n)
                QTest::addRow("category %d picture %d", c, n) << c << n;
    }
    void logoIsALegibleWordmarkWithAHiDpiRendition()
    {
        QFETCH(int, category);
        QFETCH(int, row);
        const QStringList paths = LogoResourcePaths(category);
        const QImage logo = Load(paths.at(row));
        QVERIFY2(!logo.isNull(), qPrintable(paths.at(row)));
        QCOMPARE(logo.size(), LogoSize);
        // Letters cover a fair part of the picture, but not all of it.
        const double ink = Share(OnWhite(logo), IsInk);
        QVERIFY2(ink > 0.05 && ink < 0.8, QByteArray::number(ink));

        const QImage hiDpi = Load(DoubleResolutionPath(paths.at(row)));
        QVERIFY2(!hiDpi.isNull(), qPrintable(DoubleResolutionPath(paths.at(row))));
        QCOMPARE(hiDpi.size(), LogoSize * 2);
        // Scaled down, the @2x picture looks more like its own logo than any other.
        const QImage reduced =
            OnWhite(hiDpi).scaled(LogoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double own = MeanDifference(reduced, OnWhite(logo));
        for (int n = 0; n < paths.size(); ++n) {
            if (n == row)
                continue;
            QVERIFY2(own < MeanDifference(reduced, OnWhite(Load(paths.at(n)))),
                     qPrintable(paths.at(n)));
        }
    }

    void logosOfACategoryAreDifferentPictures_data()
    {
        QTest::addColumn<int>("category");
        for (int c = 1; c <= CategoryCount; ++c)
            QTest::addRow("category %d", c) << c;
    }
    void logosOfACategoryAreDifferentPictures()
    {
        QFETCH(int, category);
        const QStringList paths = LogoResourcePaths(category);
        QList<QImage> logos;
        for (const QString &path : paths)
            logos.append(OnWhite(Load(path)));
        for (int a = 0; a < logos.size(); ++a)
            for (int b = a + 1; b < logos.size(); ++b)
                QVERIFY2(MeanDifference(logos.at(a), logos.at(b)) > 2.0,
                         qPrintable(paths.at(a) + QLatin1Char(' ') + paths.at(b)));
    }

    // The picture generator draws the logos its list names: one line per
    // service row of the catalogue, in row order, so no row goes without.
    void generatorListsEveryServiceRowOnce()
    {
        QFile list(QString::fromUtf8(SOURCE_DIR "/resources/pictures/logos.list"));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList listed;
        for (const QByteArray &line : list.readAll().split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> fields = line.split('|');
            QVERIFY2(fields.size() >= 7, line.constData());
            listed << QStringLiteral("c%1_r%2").arg(QString::fromUtf8(fields[0]),
                                                    QString::fromUtf8(fields[1]));
        }
        QStringList rows;
        for (int c = 1; c <= CategoryCount; ++c)
            for (int row = 1; row < CategoryRowCount[c]; ++row)
                rows << QStringLiteral("c%1_r%2").arg(c).arg(row, 2, 10, QLatin1Char('0'));
        QCOMPARE(listed, rows);
    }

    // A built-in service is named by the text its logo shows: the name and
    // subtitle of its line in the generator's list.
    void serviceNamesAreWhatTheLogosShow()
    {
        QFile list(QString::fromUtf8(SOURCE_DIR "/resources/pictures/logos.list"));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QByteArray &line : list.readAll().split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> fields = line.split('|');
            QString shown = QString::fromUtf8(fields[6]);
            if (fields.size() > 7)
                shown += QLatin1Char(' ') + QString::fromUtf8(fields[7]);
            QCOMPARE(BuiltInServiceName(fields[0].toInt(), fields[1].toInt()), shown);
        }
        QCOMPARE(BuiltInServiceName(1, 0), u"All Search Engines"_s);
        QCOMPARE(BuiltInServiceName(1, 14), QString());
    }

    void toolBarPictureIsGreyLetteringAndColouredWhenHot_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < CategoryCount; ++i)
            QTest::addRow("%d %s", i, CategoryNames[i]) << i;
    }
    void toolBarPictureIsGreyLetteringAndColouredWhenHot()
    {
        QFETCH(int, index);
        for (const char *suffix : {"", "@2x"}) {
            const QImage normal = Load(QStringLiteral(":/pictures/toolbar/normal/%1%2.png")
                                           .arg(index)
                                           .arg(QLatin1String(suffix)));
            const QImage hot = Load(QStringLiteral(":/pictures/toolbar/hot/%1%2.png")
                                        .arg(index)
                                        .arg(QLatin1String(suffix)));
            const int side = *suffix ? 64 : 32;
            QCOMPARE(normal.size(), QSize(side, side));
            QCOMPARE(hot.size(), QSize(side, side));
            const auto opaque = [](const QColor &c) { return c.alpha() > 128; };
            QVERIFY(Share(normal, opaque) > 0.05);
            // The background stays clear, so the cool-bar texture shows through.
            QCOMPARE(qAlpha(normal.pixel(0, 0)), 0);
            QCOMPARE(Share(normal, [](const QColor &c) { return c.alpha() > 0 && !IsGrey(c); }),
                     0.0);
            QVERIFY(Share(hot, [](const QColor &c) {
                        return c.alpha() > 128 && c.hsvSaturation() > 120;
                    }) > 0.03);
            // The same lettering: only the colour changes.
            QCOMPARE(normal.convertToFormat(QImage::Format_Alpha8),
                     hot.convertToFormat(QImage::Format_Alpha8));
        }
    }

    void toolBarPicturesShowDifferentNames()
    {
        for (int a = 0; a < CategoryCount; ++a)
            for (int b = a + 1; b < CategoryCount; ++b)
                QVERIFY(Load(QStringLiteral(":/pictures/toolbar/normal/%1.png").arg(a)) !=
                        Load(QStringLiteral(":/pictures/toolbar/normal/%1.png").arg(b)));
    }

    void coolBarTextureIsLightGreyAndTilesWithoutSeam()
    {
        const QImage texture = Load(QStringLiteral(":/pictures/coolbar/texture.png"));
        QCOMPARE(texture.size(), QSize(99, 99));
        QCOMPARE(Share(texture,
                       [](const QColor &c) {
                           return c.alpha() == 255 && IsGrey(c) && c.value() >= 180;
                       }),
                 1.0);
        QVERIFY(Share(texture, [](const QColor &c) { return c.value() < 210; }) > 0.02);
        QVERIFY(Share(texture, [](const QColor &c) { return c.value() > 225; }) > 0.02);

        // Across the seam of two tiles (last column next to the first) the
        // grey changes no more than between neighbouring columns inside.
        const auto columnStep = [&](int left, int right) {
            double sum = 0;
            for (int y = 0; y < texture.height(); ++y)
                sum += std::abs(qGray(texture.pixel(left, y)) - qGray(texture.pixel(right, y)));
            return sum / texture.height();
        };
        const auto rowStep = [&](int top, int bottom) {
            double sum = 0;
            for (int x = 0; x < texture.width(); ++x)
                sum += std::abs(qGray(texture.pixel(x, top)) - qGray(texture.pixel(x, bottom)));
            return sum / texture.width();
        };
        double insideColumns = 0;
        double insideRows = 0;
        for (int i = 0; i + 1 < texture.width(); ++i) {
            insideColumns += columnStep(i, i + 1) / (texture.width() - 1);
            insideRows += rowStep(i, i + 1) / (texture.height() - 1);
        }
        QVERIFY2(columnStep(98, 0) < 2 * insideColumns, QByteArray::number(columnStep(98, 0)));
        QVERIFY2(rowStep(98, 0) < 2 * insideRows, QByteArray::number(rowStep(98, 0)));
    }

    void applicationIconIsGolden_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%d pixels", size) << size;
    }
    void applicationIconIsGolden()
    {
        QFETCH(int, size);
        const QImage icon = Load(QStringLiteral(":/pictures/icons/orvanta-%1.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        const double opaque = Share(icon, [](const QColor &c) { return c.alpha() > 128; });
        const double golden = Share(icon, [](const QColor &c) {
            return c.alpha() > 128 && c.hsvHue() >= 30 && c.hsvHue() <= 55 &&
                   c.hsvSaturation() > 100;
        });
        QVERIFY(opaque > 0.2);
        QVERIFY2(golden > 0.6 * opaque, QByteArray::number(golden / opaque));
    }

    void trayPictureIsAMagnifier_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16 pixels") << 16;
        QTest::newRow("32 pixels") << 32;
    }
    void trayPictureIsAMagnifier()
    {
        QFETCH(int, size);
        const QImage icon = Load(QStringLiteral(":/pictures/icons/magnifier-%1.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        // A round lens at the top left, the handle towards the bottom right:
        // the other two corners stay clear.
        QCOMPARE(qAlpha(icon.pixel(size - 1, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(0, size - 1)), 0);
        QVERIFY(qAlpha(icon.pixel(size * 12 / 32, size * 12 / 32)) == 255);
        QVERIFY(qAlpha(icon.pixel(size * 27 / 32, size * 27 / 32)) == 255);
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
