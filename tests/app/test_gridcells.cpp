// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine grid's cells as the user sees them, asserted on pixels.
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"

#include "app/application.h"
#include "catalogue/catalogue.h"
#include "platform/session/fonts.h"

#include <QPainter>
#include <QTest>

namespace
{

// Colours no style would pick, so each pixel tells which role painted it.
const QColor Base(0xc0, 0xff, 0xc0);
const QColor ToolTipBase(0xff, 0xff, 0x90);
const QColor Highlight(0x00, 0x00, 0xa0);
const QColor HighlightedText(0xff, 0x80, 0x00);
const QColor Text(0x00, 0x00, 0x00);

QPalette TestPalette(QPalette palette)
{
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, Base);
        palette.setColor(group, QPalette::ToolTipBase, ToolTipBase);
        palette.setColor(group, QPalette::Highlight, Highlight);
        palette.setColor(group, QPalette::HighlightedText, HighlightedText);
        palette.setColor(group, QPalette::Text, Text);
    }
    return palette;
}

// Pixels of `rect` in `image` that differ from `background`.
int Ink(const QImage &image, const QRect &rect, const QColor &background)
{
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ink += image.pixelColor(x, y) != background;
    return ink;
}

int CountColour(const QImage &image, const QRect &rect, const QColor &colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// The ink of a text drawn in the grid's font, regular, as the grid would place it.
int RegularInk(const QString &text, const QSize &cell)
{
    QImage image(cell, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(PixelFont(QStringLiteral("Verdana"), 16));
    painter.setPen(Qt::black);
    painter.drawText(10, 15 + painter.fontMetrics().ascent(), text);
    painter.end();
    return Ink(image, image.rect(), Qt::white);
}

} // namespace

class TestGridCells : public QObject
{
    Q_OBJECT

    QImage Render(DrawGrid *grid)
    {
        return grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Tall enough to show the rows the tests look at.
    static void ShowSixRows(WindowFixture &fixture) { fixture.window().resize(542, 500); }

private Q_SLOTS:
    void textColumnColours()
    {
        WindowFixture fixture;
        ShowSixRows(fixture);
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        grid->setPalette(TestPalette(grid->palette()));
        grid->selectRows(3, 3);
        for (bool focused : {true, false}) {
            if (!focused)
                fixture.ui().SysPanel->setFocus();
            const QImage image = Render(grid);
            const auto corner = [&](int row) {
                const QRect cell = grid->cellRect(1, row);
                return image.pixelColor(cell.right() - 2, cell.top() + 2);
            };
            QCOMPARE(corner(0), ToolTipBase);
            QCOMPARE(corner(1), Base);
            QCOMPARE(corner(2), ToolTipBase);
            QCOMPARE(corner(3), Highlight); // selected, with or without the focus
            QCOMPARE(corner(4), ToolTipBase);
            QCOMPARE(corner(5), Base);
            // The selected row's text is drawn in the highlighted-text colour.
            QVERIFY(CountColour(image, grid->cellRect(1, 3), HighlightedText) > 20);
            QCOMPARE(CountColour(image, grid->cellRect(1, 2), HighlightedText), 0);
        }
    }

    void labelRowIsBoldAndOthersRegular()
    {
        WindowFixture fixture;
        ShowSixRows(fixture);
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        grid->setPalette(TestPalette(grid->palette()));
        grid->selectRows(5, 5);
        const QImage image = Render(grid);
        const QSize cell = grid->cellRect(1, 0).size();
        const QString label = QLatin1String(HomeTable[1][0]);
        const QString second = QLatin1String(HomeTable[1][2]);
        const int labelInk = Ink(image, grid->cellRect(1, 0), ToolTipBase);
        const int secondInk = Ink(image, grid->cellRect(1, 2), ToolTipBase);
        QVERIFY2(labelInk > RegularInk(label, cell) * 115 / 100, "row 0 is not bold");
        // Drawn right after the bold row, row 1 and row 2 are back to regular.
        QVERIFY2(qAbs(secondInk - RegularInk(second, cell)) < RegularInk(second, cell) / 10,
                 "row 2 is not regular");
    }

    void logoColumn()
    {
        WindowFixture fixture;
        ShowSixRows(fixture);
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        grid->setPalette(TestPalette(grid->palette()));
        grid->selectRows(2, 2);
        QImage image = Render(grid);
        for (int row : {1, 2}) {
            const QRect cell = grid->cellRect(0, row);
            const QRect logo(cell.left() + 1, cell.top(), 100, 50);
            // The logo stands on white: none of the cell's colour shows through it.
            QCOMPARE(CountColour(image, logo.intersected(cell), row == 2 ? Highlight : Base), 0);
            QVERIFY(CountColour(image, logo.intersected(cell), Qt::white) > 0);
            QVERIFY(Ink(image, logo.intersected(cell), Qt::white) > 50);
            // The one-pixel strip at the left shows what the grid prepared.
            QCOMPARE(image.pixelColor(cell.left(), cell.center().y()), row == 2 ? Highlight : Base);
        }

        // Widened by the user, the column shows the prepared colour beside the logo.
        grid->setColumnWidth(0, 160);
        image = Render(grid);
        const QRect cell = grid->cellRect(0, 1);
        QCOMPARE(image.pixelColor(cell.left() + 130, cell.center().y()), Base);
        // Logos of different rows differ.
        QVERIFY(image.copy(grid->cellRect(0, 1).adjusted(1, 0, -60, 0)) !=
                image.copy(grid->cellRect(0, 3).adjusted(1, 0, -60, 0)));
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv);
    PrepareTestApplication();
    TestGridCells test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gridcells.moc"
