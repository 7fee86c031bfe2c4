// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Logos drawn from a service's name, and pictures the user chose.
#include "platform/widgets/monogram.h"
#include "tests/support/testFiles.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace
{

int CountColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

class TestMonogram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letters");
        QTest::newRow("first letters of two words") << "duck duck go"
                                                    << "DD";
        QTest::newRow("one word, one letter") << "Wikipedia"
                                              << "W";
        QTest::newRow("signs are skipped") << "  -- (my) search!"
                                           << "MS";
        QTest::newRow("digits count") << "4chan archive"
                                      << "4A";
        QTest::newRow("other scripts") << QStringLiteral("яндекс поиск") << QStringLiteral("ЯП");
        QTest::newRow("nothing to show") << "--"
                                         << "?";
    }
    void letters()
    {
        QFETCH(QString, name);
        QFETCH(QString, letters);
        QCOMPARE(MonogramLetters(name), letters);
    }

    void colourFollowsTheNameAlone()
    {
        QCOMPARE(MonogramColour(QStringLiteral("Example")),
                 MonogramColour(QStringLiteral("Example")));
        QVERIFY(MonogramColour(QStringLiteral("Example")) !=
                MonogramColour(QStringLiteral("Lenta")));
    }

    void drawnAtBothDensities()
    {
        const QColor colour = MonogramColour(QStringLiteral("Lenta"));
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap logo = DrawMonogram(QStringLiteral("Lenta"), QSize(100, 50), ratio);
            QCOMPARE(logo.size(), QSize(100, 50) * ratio);
            QCOMPARE(logo.devicePixelRatio(), ratio);
            const QImage image = logo.toImage().convertToFormat(QImage::Format_RGB32);
            // Mostly the name's colour, with white letters in it.
            const int pixels = image.width() * image.height();
            QVERIFY(CountColour(image, colour.rgb()) > pixels / 2);
            QVERIFY(CountColour(image, qRgb(255, 255, 255)) > 20 * ratio * ratio);
        }
    }

    void chosenPictureFitsOrSaysWhyNot()
    {
        QTemporaryDir dir;
        const QString tall = dir.filePath(QStringLiteral("tall.png"));
        QImage image(20, 40, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(tall));
        const QImage fitted = FitPictureFile(tall, QSize(100, 50)).toImage();
        QCOMPARE(fitted.size(), QSize(100, 50));
        // 25 x 50, centred: transparent to its left and right.
        QCOMPARE(fitted.pixelColor(50, 25), QColor(Qt::red));
        QCOMPARE(fitted.pixelColor(10, 25).alpha(), 0);

        const QString broken = dir.filePath(QStringLiteral("broken.png"));
        writeBytes(broken, "\x89PNG not really");
        QString error;
        QVERIFY(FitPictureFile(broken, QSize(100, 50), 1, &error).isNull());
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TestMonogram)
#include "test_monogram.moc"
