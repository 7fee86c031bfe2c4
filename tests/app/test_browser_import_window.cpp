// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Importing from a browser through the Services dialog: Import, "From a
// browser or the desktop…", the Chromium profile found in the user's
// folders (the fixture headless Chromium wrote), engines checked, a category
// chosen; the engines then search from the main window, and the browser's
// file stays as it was.
#include "tests/support/windowFixture.h"

#include "ui_TBrowserImportForm.h"
#include "ui_TOVForm.h"
#include "ui_TServicesForm.h"

#include "catalogue/ownServices.h"
#include "keywords/keywordHistory.h"
#include "servicefiles/browserImportForm.h"
#include "servicefiles/servicesForm.h"
#include "tests/support/testFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{

const QString Browser = QStringLiteral("\"/opt/Web Browser/browser\" --new-window");

QListWidgetItem *itemNamed(QListWidget *list, const QString &name)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(name + QLatin1String(" - ")))
            return list->item(i);
    return nullptr;
}

} // namespace

class TestBrowserImportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ClearOwnServices(); }

    void importsCheckedEnginesOfADiscoveredChromiumProfile()
    {
        QTemporaryDir home;
        const QString webData = home.filePath(QStringLiteral(".config/chromium/Default/Web Data"));
        QVERIFY(QDir().mkpath(QFileInfo(webData).path()));
        QVERIFY(QFile::copy(QStringLiteral(FIXTURES_DIR "/chromium-web-data.sqlite"), webData));
        const QByteArray before = readBytes(webData);
        const QDateTime modified = QFileInfo(webData).lastModified();
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(home.filePath(QStringLiteral("system"))));

        WindowFixture fixture(Browser);
        TServicesForm form(1, &fixture.window());
        connect(&form, &TServicesForm::changed, &fixture.window(), &TOVForm::RefreshServiceRows);
        form.show();
        QMenu *menu = form.ui()->ImportButton->menu();
        QVERIFY(menu);
        QAction *fromBrowser = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("From a &browser or the desktop\u2026"))
                fromBrowser = action;
        QVERIFY(fromBrowser);

        QStringList shown;
        const auto answer = AnswerBrowserImport([&](TBrowserImportForm &dialog) {
            const auto &ui = *dialog.ui();
            for (int i = 0; i < ui.SourceBox->count(); ++i)
                shown << ui.SourceBox->itemText(i);
            QListWidgetItem *ddg = itemNamed(ui.EngineList, QStringLiteral("DuckDuckGo"));
            QListWidgetItem *google = itemNamed(ui.EngineList, QStringLiteral("Google"));
            if (!ddg || !google || ui.ButtonBox->button(QDialogButtonBox::Ok)->isEnabled())
                return int(QDialog::Rejected); // nothing is checked at first
            ddg->setCheckState(Qt::Checked);
            google->setCheckState(Qt::Checked);
            ui.CategoryBox->setCurrentIndex(5); // Software
            return ui.ButtonBox->button(QDialogButtonBox::Ok)->isEnabled() ? int(QDialog::Accepted)
                                                                           : int(QDialog::Rejected);
        });
        fromBrowser->trigger();
        QCOMPARE(shown, QStringList{QStringLiteral("Chromium, Default")});

        QCOMPARE(form.category(), 6);
        QStringList names;
        for (const OwnService &s : OwnServices(6))
            names << s.name;
        QCOMPARE(names, (QStringList{QStringLiteral("DuckDuckGo"), QStringLiteral("Google")}));
        QCOMPARE(OwnServices(6)[1].searchAddress,
                 QStringLiteral("https://www.google.com/search?q={searchTerms}&ie=UTF-8"));

        // They search from the main window, the keyword's blank as "+" in the query.
        fixture.window().resize(542, 900); // every Software row shows
        fixture.window().SoftButtonClick(nullptr);
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        const int last = grid->rowCount() - 2;
        QCOMPARE(grid->rowText(last), QStringLiteral("DuckDuckGo"));
        PushKeyword(6, QStringLiteral("über uns"));
        fixture.window().RefreshKeywordMenus(6);
        const QPoint at = grid->cellRect(1, last).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(fixture.starts.size(), 1);
        QCOMPARE(fixture.starts.first().arguments.last(),
                 QStringLiteral("https://duckduckgo.com/?q=%C3%BCber+uns"));

        QCOMPARE(readBytes(webData), before);
        QCOMPARE(QFileInfo(webData).lastModified(), modified);
    }

    void noSourceFoundSaysSo()
    {
        TBrowserImportForm form({}, 2);
        QVERIFY(!form.ui()->SourceBox->isEnabled());
        QVERIFY(form.ui()->MessageLabel->text().contains(QLatin1String("No browser profile")));
        QVERIFY(!form.ui()->ButtonBox->button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(form.category(), 2);
    }
};

QTEST_MAIN(TestBrowserImportWindow)
#include "test_browser_import_window.moc"
