// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Today's services and the closed built-in ones, as the Services dialog and
// the main window show them: the closed rows described and tagged, hidden in
// every category at once by "Hide closed services" and brought back by
// "Restore built-in list"; "Today's services…" listing the shipped services
// by category, those the user has marked and unticked, and what it imports
// searching from row 0. SERVICES_DIR is the source tree's folder of today's
// services.
#include "tests/support/windowFixture.h"

#include "ui_TBrowserImportForm.h"
#include "ui_TOVForm.h"
#include "ui_TServicesForm.h"

#include "catalogue/categories.h"
#include "catalogue/ownServices.h"
#include "launch/launchRequests.h"
#include "servicefiles/browserImportForm.h"
#include "servicefiles/serviceFiles.h"
#include "servicefiles/serviceRowDelegate.h"
#include "servicefiles/servicesForm.h"
#include "servicefiles/todaysServices.h"
#include "tests/support/ownServiceBuilder.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

const QString Browser = u"\"/opt/Web Browser/browser\" --new-window"_s;
const QString ServicesDir = u"" SERVICES_DIR ""_s;

QAction *importAction(TServicesForm &form, const QString &text)
{
    for (QAction *action : form.ui()->ImportButton->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The Services list's rows as "name [marks]".
QStringList rowsWithMarks(const TServicesForm &form)
{
    QStringList rows;
    const QListWidget *list = form.ui()->ServiceList;
    for (int i = 0; i < list->count(); ++i) {
        const QStringList marks = list->item(i)->data(ServiceRowRole::MarksRole).toStringList();
        rows << list->item(i)->text() +
                    (marks.isEmpty() ? QString() : u" ["_s + marks.join(u' ') + u']');
    }
    return rows;
}

// The import table's row of the engine named so.
QTreeWidgetItem *engineNamed(const QTreeWidget *list, const QString &name)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *item = list->topLevelItem(i);
            item->text(0) == name || item->text(0) == u"%1 (already yours)"_s.arg(name))
            return item;
    return nullptr;
}

// The services shipped for a category, as the program's reader gives them.
QList<OwnService> shipped(int c)
{
    QList<OwnService> services;
    for (const ServiceItem &item :
         ReadEngineSource(TodaysServiceSources(ServicesDir).at(c - 1)).engines)
        if (item.service)
            services << *item.service;
    return services;
}

} // namespace

class TestTodaysServicesWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ClearOwnServices(); }

    void closedRowIsDescribed_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("Pages AltaVista") << 1 << 4 << u"AltaVista: this search closed in 2013"_s
                                         << u"AltaVista: this search closed in 2013"_s;
        QTest::newRow("MP3 first row") << 5 << 1 << u"MP3.com: this search closed in 2003"_s
                                       << u"MP3.com: this search closed in 2003"_s;
        QTest::newRow("Pages Google, running")
            << 1 << 2 << u"http://www.google.com/"_s << QString();
        QTest::newRow("row 0") << 1 << 0 << u"Every service below at once"_s << QString();
    }
    // What a screen reader reads after the row's name, and the row's own
    // tool tip; the grid's other rows keep the grid's tip.
    void closedRowIsDescribed()
    {
        QFETCH(int, category);
        QFETCH(int, row);
        QFETCH(QString, description);
        QFETCH(QString, toolTip);
        WindowFixture fixture(Browser);
        fixture.window().ShowCategory(category);
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        QCOMPARE(grid->rowDescription(row), description);
        QCOMPARE(grid->rowToolTip(row), toolTip);
    }

    // Nothing is hidden until the button is pressed; then the closed rows of
    // every category are, and "Restore built-in list" brings back those of
    // the category shown.
    void hideClosedInEveryCategoryThenRestore()
    {
        WindowFixture fixture(Browser);
        TServicesForm form(1, &fixture.window());
        QPushButton *hide = form.ui()->HideClosedButton;
        QCOMPARE(hide->text(), u"Hide c&losed services"_s);
        QVERIFY(hide->isEnabled());
        const QStringList before = rowsWithMarks(form);
        QCOMPARE(before.mid(2, 3),
                 (QStringList{u"GO Infoseek"_s, u"AltaVista [closed]"_s, u"Teoma"_s}));
        for (int c = 1; c <= CategoryCount; ++c)
            QVERIFY(HiddenRows(c).isEmpty());
        const QListWidgetItem *altaVista = form.ui()->ServiceList->item(3);
        QCOMPARE(altaVista->toolTip(), u"AltaVista: this search closed in 2013"_s);
        QCOMPARE(altaVista->data(Qt::AccessibleTextRole).toString(), u"AltaVista, closed"_s);

        QSignalSpy changed(&form, &TServicesForm::changed);
        QTest::mouseClick(hide, Qt::LeftButton);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(HiddenRows(1), (QList<int>{4, 8}));
        QCOMPARE(HiddenRows(2), (QList<int>{4, 6}));
        QCOMPARE(HiddenRows(3), QList<int>());
        QCOMPARE(HiddenRows(4), QList<int>());
        QCOMPARE(HiddenRows(5), (QList<int>{1, 2, 3}));
        QCOMPARE(HiddenRows(6), QList<int>());
        QCOMPARE(rowsWithMarks(form).at(3), u"AltaVista [closed hidden]"_s);
        QVERIFY(!hide->isEnabled());
        // The grid leaves them out.
        fixture.window().ShowCategory(1);
        QCOMPARE(fixture.ui().WWWDrawGrid->rowCount(), CategoryRowCount[1] - 2);

        form.ui()->CategoryBox->setCurrentIndex(4); // MP3
        QTest::mouseClick(form.ui()->RestoreButton, Qt::LeftButton);
        QCOMPARE(HiddenRows(5), QList<int>());
        QCOMPARE(HiddenRows(1), (QList<int>{4, 8}));
        QVERIFY(hide->isEnabled());
        form.ui()->CategoryBox->setCurrentIndex(0);
        QTest::mouseClick(form.ui()->RestoreButton, Qt::LeftButton);
        form.ui()->CategoryBox->setCurrentIndex(1);
        QTest::mouseClick(form.ui()->RestoreButton, Qt::LeftButton);
        form.ui()->CategoryBox->setCurrentIndex(0);
        QCOMPARE(rowsWithMarks(form), before);
        for (int c = 1; c <= CategoryCount; ++c)
            QVERIFY(HiddenRows(c).isEmpty());
    }

    // A service the user has is marked and left unticked; the others of
    // today's list are ticked, each under its category.
    void listMarksServicesTheUserHas()
    {
        const QList<OwnService> pages = shipped(1);
        QVERIFY(pages.size() >= 8);
        OwnService mine = pages[1];
        mine.searchAddress = mine.searchAddress + u"&mine=1"_s; // the same name is enough
        SetOwnServices(1, {mine});
        // In News, the same address under a name of the user's own.
        OwnService renamed = shipped(3).first();
        renamed.name = u"My news"_s;
        SetOwnServices(3, {renamed});

        TBrowserImportForm form(TodaysServiceSources(ServicesDir), 1);
        const auto &ui = *form.ui();
        QVERIFY(ui.SourceBox->isHidden());
        QVERIFY(ui.CategoryBox->isHidden());
        QCOMPARE(form.windowTitle(), u"Today's services"_s);
        const QTreeWidget *list = ui.EngineList;
        QCOMPARE(list->topLevelItem(0)->text(0), u"Pages"_s);
        QVERIFY(!(list->topLevelItem(0)->flags() & Qt::ItemIsUserCheckable));

        const QTreeWidgetItem *had = engineNamed(list, pages[1].name);
        QVERIFY(had);
        QCOMPARE(had->text(0), u"%1 (already yours)"_s.arg(pages[1].name));
        QCOMPARE(had->checkState(0), Qt::Unchecked);
        const QTreeWidgetItem *news = engineNamed(list, shipped(3).first().name);
        QVERIFY(news);
        QVERIFY(news->text(0).endsWith(u" (already yours)"_s));
        QCOMPARE(news->checkState(0), Qt::Unchecked);
        const QTreeWidgetItem *other = engineNamed(list, pages[0].name);
        QVERIFY(other);
        QCOMPARE(other->text(0), pages[0].name);
        // The keyword's place as the browsers show it.
        QVERIFY2(other->text(2).contains(u"%s"_s) && !other->text(2).contains(u"{searchTerms}"_s),
                 qPrintable(other->text(2)));
        QCOMPARE(other->checkState(0), Qt::Checked);
        qsizetype total = 0;
        for (int c = 1; c <= CategoryCount; ++c)
            total += shipped(c).size();
        QCOMPARE(ui.CountLabel->text(), u"%1 engines, 2 already yours"_s.arg(total));

        // Every category's services go into it, the marked ones left out.
        const auto checked = form.checkedByCategory();
        QCOMPARE(checked.size(), total - 2);
        QCOMPARE(checked.first().first, 1);
        QCOMPARE(checked.last().first, 6);
        QCOMPARE(checked.last().second, shipped(6).last());
    }

    // Today's services in Pages, everything ticked there: row 0 then searches
    // each new one at its https address, after the built-in ones.
    void importedPagesSearchFromRowZero()
    {
        WindowFixture fixture(Browser, "[Type1]\nSearch1=tide tables\nDefault=1\n");
        const auto folder = UseTodaysServicesFolder(ServicesDir);
        TServicesForm form(1, &fixture.window());
        connect(&form, &TServicesForm::changed, &fixture.window(), &TOVForm::RefreshServiceRows);
        QAction *todays = importAction(form, u"&Today's services\u2026"_s);
        QVERIFY(todays);
        const QList<QAction *> actions = form.ui()->ImportButton->menu()->actions();
        QCOMPARE(actions.indexOf(todays), 2);

        const auto answer = AnswerBrowserImport([](TBrowserImportForm &dialog) {
            QTreeWidget *list = dialog.ui()->EngineList;
            bool inPages = false;
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                QTreeWidgetItem *item = list->topLevelItem(i);
                if (!(item->flags() & Qt::ItemIsUserCheckable)) {
                    inPages = item->text(0) == u"Pages"_s;
                    continue;
                }
                item->setCheckState(0, inPages ? Qt::Checked : Qt::Unchecked);
            }
            return int(QDialog::Accepted);
        });
        todays->trigger();
        const QList<OwnService> pages = shipped(1);
        QCOMPARE(OwnServices(1).size(), pages.size());
        for (int c = 2; c <= CategoryCount; ++c)
            QVERIFY(OwnServices(c).isEmpty());
        QCOMPARE(form.status(),
                 u"Imported %1 services into Pages."_s.arg(QString::number(pages.size())));
        QCOMPARE(form.ui()->ServiceList->currentItem()->text(), pages.first().name);

        fixture.window().ShowCategory(1);
        DoubleClickRow(fixture.ui().WWWDrawGrid, 0);
        QStringList https;
        for (const RecordedStart &start : fixture.starts)
            if (start.arguments.last().startsWith(u"https://"_s))
                https << start.arguments.last();
        QStringList expected;
        for (const OwnService &service : pages)
            expected << BuildSearchAddress(service.searchAddress, u"tide tables"_s,
                                           KeywordPlaceholder(service.searchAddress),
                                           service.encoding);
        QCOMPARE(https, expected);
        QCOMPARE(fixture.starts.size(), CategoryRowCount[1] - 1 + pages.size());
    }
};

QTEST_MAIN(TestTodaysServicesWindow)
#include "test_todays_services_window.moc"
