// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's baseline for memory: Orvanta's main window written
// the ordinary Qt way, from stock widgets: a menu bar, a tool bar with six
// pictures, and a two-column table of fourteen rows, each row with a logo,
// the pictures read from resources as the program reads its own.
#include "bench/firstPaint.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>
#include <QToolBar>

int main(int argc, char **argv)
{
    StartClock();
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvanta"));
    window.resize(542, 313);

    const char *const menus[] = {"&Type", "&Options", "&Help"};
    for (const char *title : menus) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int item = 1; item <= 6; ++item)
            menu->addAction(QStringLiteral("Item %1").arg(item));
    }

    QToolBar *tools = window.addToolBar(QStringLiteral("Categories"));
    tools->setIconSize(QSize(32, 32));
    for (int picture = 0; picture < 6; ++picture)
        tools->addAction(QIcon(QStringLiteral(":/toolbar/%1.png").arg(picture)),
                         QStringLiteral("Category %1").arg(picture + 1));

    QTableWidget *table = new QTableWidget(14, 2, &window);
    table->setIconSize(QSize(100, 50));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setItem(0, 0, new QTableWidgetItem(QIcon(QStringLiteral(":/logos/all.png")), QString()));
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("All services")));
    for (int row = 1; row < 14; ++row) {
        const QString logo = QStringLiteral(":/logos/c1_r%1.png").arg(row, 2, 10, QLatin1Char('0'));
        table->setItem(row, 0, new QTableWidgetItem(QIcon(logo), QString()));
        table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Service %1").arg(row)));
    }
    table->resizeRowsToContents();
    table->selectRow(0);
    window.setCentralWidget(table);

    ReportFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
