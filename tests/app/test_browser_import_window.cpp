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
#include "platform/widgets/accessibleRoles.h"
#include "keywords/keywordHistory.h"
#include "servicefiles/browserEngines.h"
#include "servicefiles/browserImportForm.h"
#include "servicefiles/engineRows.h"
#include "servicefiles/servicesForm.h"
#include "tests/support/testFiles.h"

#include <QAccessible>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace
{

// The browser command handed to the window fixture. Its program path holds a space, so it is
// quoted; the DuckDuckGo search later checks only the last argument of the start the fixture
// records, which is the search address.
const QString Browser = QStringLiteral("\"/opt/Web Browser/browser\" --new-window");

// Walks the top-level rows in order and returns the first whose column 0 text equals name. It
// returns nullptr when no row matches, and callers treat that as the dialog not listing the
// engine.
QTreeWidgetItem *itemNamed(QTreeWidget *list, const QString &name)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == name)
            return list->topLevelItem(i);
    return nullptr;
}

} // namespace

class TestBrowserImportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this after every test function, so services imported by one test never appear as
    // rows in the next.
    void cleanup() { ClearOwnServices(); }

    void importsCheckedEnginesOfADiscoveredChromiumProfile()
    {
        // The temporary home holds a copy of the Chromium Web Data fixture at the default
        // profile's path, and its bytes and modification time are kept so the end of the test can
        // prove the import only read it.
        QTemporaryDir home;
        const QString webData = home.filePath(QStringLiteral(".config/chromium/Default/Web Data"));
        QVERIFY(QDir().mkpath(QFileInfo(webData).path()));
        QVERIFY(QFile::copy(QStringLiteral(FIXTURES_DIR "/chromium-web-data.sqlite"), webData));
        const QByteArray before = readBytes(webData);
        const QDateTime modified = QFileInfo(webData).lastModified();
        // HOME and every XDG folder point inside the temporary home, so profile discovery finds
        // this one Chromium profile and nothing from the real desktop.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(home.filePath(QStringLiteral("system"))));

        WindowFixture fixture(Browser);
        // Connecting changed to RefreshServiceRows is what puts the imported services into the
        // main window's grid, where the DuckDuckGo row is later double-clicked.
        TServicesForm form(3, &fixture.window());
        connect(&form, &TServicesForm::changed, &fixture.window(), &TOVForm::RefreshServiceRows);
        form.show();
        // The browser import is reached only through the Import button's menu, and the action is
        // found by its exact text, mnemonic ampersand and ellipsis included.
        QMenu *menu = form.ui()->ImportButton->menu();
        QVERIFY(menu);
        QAction *fromBrowser = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("From a &browser or the desktop\u2026"))
                fromBrowser = action;
        QVERIFY(fromBrowser);

        QStringList shown;
        QStringList ticked;
        QStringList google;
        int offered = 0;
        QString counts;
        // The callback plays the user in the import dialog, and its return value becomes the
        // dialog's result. It fills the captured lists and counters, which are checked only after
        // trigger returns, so the dialog must have been answered by then.
        const auto answer = AnswerBrowserImport([&](TBrowserImportForm &dialog) {
            const auto &ui = *dialog.ui();
            for (int i = 0; i < ui.SourceBox->count(); ++i)
                shown << ui.SourceBox->itemText(i);
            offered = dialog.category();
            counts = ui.CountLabel->text();
            QTreeWidgetItem *ddgRow = itemNamed(ui.EngineList, QStringLiteral("DuckDuckGo"));
            QTreeWidgetItem *googleRow = itemNamed(ui.EngineList, QStringLiteral("Google"));
            // Ok must be disabled until an engine is checked. If either row is missing or Ok
            // starts enabled, the callback rejects, nothing is imported, and the comparisons below
            // fail.
            if (!ddgRow || !googleRow || ui.ButtonBox->button(QDialogButtonBox::Ok)->isEnabled())
                return int(QDialog::Rejected); // nothing is checked at first
            for (int column = 0; column < 3; ++column)
                google << googleRow->text(column);
            // A screen reader hears the box ticked, on the row's name cell.
            const auto heard = RecordAnnouncements([&](QAccessibleEvent *event) {
                if (event->type() != QAccessible::StateChanged)
                    return;
                QAccessibleInterface *cell = event->accessibleInterface();
                if (cell &&
                    static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked)
                    ticked << cell->text(QAccessible::Name) +
                                  (cell->state().checked ? u" checked"_s : u" not checked"_s);
            });
            ddgRow->setCheckState(0, Qt::Checked);
            googleRow->setCheckState(0, Qt::Checked);
            // The category box is 0-based while categories start at 1: index 5 becomes category 6,
            // the number form.category() and OwnServices use below.
            ui.CategoryBox->setCurrentIndex(5); // Software
            return ui.ButtonBox->button(QDialogButtonBox::Ok)->isEnabled() ? int(QDialog::Accepted)
                                                                           : int(QDialog::Rejected);
        });
        // Triggering the action runs discovery, shows the dialog, and runs the answering callback
        // before the comparisons below.
        fromBrowser->trigger();
        QCOMPARE(shown, QStringList{QStringLiteral("Chromium, Default")});
        // Browsers' engines search the web's pages: Pages is offered first.
        QCOMPARE(offered, 1);
        // Name, shortcut, and the address with the keyword's place as the
        // browser shows it.
        QCOMPARE(google,
                 (QStringList{QStringLiteral("Google"), QStringLiteral("google.com"),
                              QStringLiteral("https://www.google.com/search?q=%s&ie=UTF-8")}));
        // Only the ending of the count label is checked, because the count depends on how many
        // engines the fixture profile holds.
        QVERIFY2(counts.endsWith(QLatin1String(" engines")), qPrintable(counts));
        QCOMPARE(ticked, (QStringList{u"DuckDuckGo checked"_s, u"Google checked"_s}));
        // The new services shown in Services, the first of them selected.
        QCOMPARE(form.status(), QStringLiteral("Imported 2 services into Software."));
        QCOMPARE(form.ui()->ServiceList->currentItem()->text(), QStringLiteral("DuckDuckGo"));

        QCOMPARE(form.category(), 6);
        QStringList names;
        for (const OwnService &s : OwnServices(6))
            names << s.name;
        QCOMPARE(names, (QStringList{QStringLiteral("DuckDuckGo"), QStringLiteral("Google")}));
        // The dialog showed the keyword's place as %s, while the stored service keeps
        // {searchTerms}, so the conversion happens on import.
        QCOMPARE(OwnServices(6)[1].searchAddress,
                 QStringLiteral("https://www.google.com/search?q={searchTerms}&ie=UTF-8"));

        // They search from the main window, the keyword's blank as "+" in the query.
        fixture.window().resize(542, 900); // every Software row shows
        fixture.window().SoftButtonClick(nullptr);
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        // The comparison below confirms that the row two from the grid's end holds DuckDuckGo once
        // the Software category is shown.
        const int last = grid->rowCount() - 2;
        QCOMPARE(grid->rowText(last), QStringLiteral("DuckDuckGo"));
        // The keyword goes into category 6's history, and the menus are refreshed so the window
        // uses it. "über uns" then reaches the address as %C3%BC for the ü's two UTF-8 bytes and +
        // for the blank.
        PushKeyword(6, QStringLiteral("über uns"));
        fixture.window().RefreshKeywordMenus(6);
        // A single click first selects column 1 of the row, and the double click then starts
        // exactly one browser search.
        const QPoint at = grid->cellRect(1, last).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(fixture.starts.size(), 1);
        QCOMPARE(fixture.starts.first().arguments.last(),
                 QStringLiteral("https://duckduckgo.com/?q=%C3%BCber+uns"));

        // Comparing both the bytes and the modification time shows the import never wrote to or
        // touched the browser's file.
        QCOMPARE(readBytes(webData), before);
        QCOMPARE(QFileInfo(webData).lastModified(), modified);
    }

    // A browser's file is read away from the window: the dialog shows what
    // it reads and Escape closes it at once, the reading given up.
    void escapeAnswersWhileABrowserFileIsRead()
    {
        // A fresh SQLite file with a keywords table of 100,000 generated rows, built by a
        // recursive CTE, keeps the background reading busy long enough to still be running right
        // after show.
        QTemporaryDir dir;
        EngineSource source;
        source.title = QStringLiteral("Chromium, Default");
        source.path = dir.filePath(QStringLiteral("Web Data"));
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(source.path).constData(), &db), SQLITE_OK);
        // Many engines: reading them all takes a while.
        QCOMPARE(sqlite3_exec(db,
                              "CREATE TABLE keywords (id INTEGER PRIMARY KEY, short_name TEXT, "
                              "keyword TEXT, url TEXT, input_encodings TEXT, "
                              "search_url_post_params TEXT);"
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 100000) INSERT INTO keywords SELECT i, 'Engine ' || i, "
                              "'e' || i, 'https://e' || i || '.example/?q={searchTerms}', "
                              "'UTF-8', '' FROM n;",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);

        // The dialog is built directly with one source and category 1, with no answering callback,
        // so it stays shown and the test drives it with real keys.
        auto form = std::make_unique<TBrowserImportForm>(QList<EngineSource>{source}, 1);
        form->show();
        QVERIFY(form->reading());
        QCOMPARE(form->ui()->MessageLabel->text(),
                 QStringLiteral("Reading Chromium, Default\u2026"));
        // Ok stays disabled while reading, so nothing can be accepted from a half-read list.
        QVERIFY(!form->ui()->ButtonBox->button(QDialogButtonBox::Ok)->isEnabled());
        // Escape must close and reject the dialog at once, even while the read is still under way.
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Rejected));
        // The dialog is destroyed right after the reading was given up. The temporary folder,
        // declared first, outlives it.
        form.reset();
    }

    // A Firefox engine's picture shows beside its name: the smallest it
    // keeps, from a data: address only, and none too large to be an icon.
    void engineIcons_data()
    {
        QTest::addColumn<QJsonObject>("icons");
        QTest::addColumn<int>("side"); // 0: none shown
        // Each call makes a solid red square of the given side, saved as PNG and wrapped in a
        // data:image/png;base64 address, the form Firefox stores icons in.
        const auto png = [](int side) {
            QImage image(side, side, QImage::Format_ARGB32);
            image.fill(Qt::red);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return QString::fromLatin1("data:image/png;base64," + buffer.data().toBase64());
        };
        // With 16 and 32 both present, the smallest is kept, so the expected side is 16.
        QTest::newRow("sizes kept")
            << QJsonObject{{u"_iconMapObj"_s, QJsonObject{{u"32"_s, png(32)}, {u"16"_s, png(16)}}}}
            << 16;
        // The size key may itself be JSON giving the width and height; here it gives 24.
        QTest::newRow("a size's JSON")
            << QJsonObject{{u"_iconMapObj"_s,
                            QJsonObject{{u"{\"width\":24,\"height\":24}"_s, png(24)}}}}
            << 24;
        // Profiles that keep only _iconURL still yield a picture when it is a data: address.
        QTest::newRow("older profile") << QJsonObject{{u"_iconURL"_s, png(16)}} << 16;
        // A web address yields no icon at all.
        QTest::newRow("web address")
            << QJsonObject{{u"_iconURL"_s, u"https://icons.example/a.png"_s}} << 0;
        // A 300 by 300 picture decodes but is rejected as too large to be an icon.
        QTest::newRow("too large") << QJsonObject{{u"_iconURL"_s, png(300)}} << 0;
        // A data: address whose bytes do not load as a picture gives no icon.
        QTest::newRow("not a picture")
            << QJsonObject{{u"_iconURL"_s, u"data:image/png;base64,aGVsbG8="_s}} << 0;
    }
    void engineIcons()
    {
        QFETCH(QJsonObject, icons);
        QFETCH(int, side);
        // Each row's icon fields are joined to a name and one URL template, the least the reader
        // needs to accept the engine as a service.
        QJsonObject engine = icons;
        engine.insert(u"_name"_s, u"Pictured"_s);
        engine.insert(u"_urls"_s, QJsonArray{QJsonObject{
                                      {u"template"_s, u"https://p.example/?q={searchTerms}"_s}}});
        const EngineList list = ReadFirefoxSearchJson(
            QJsonDocument(QJsonObject{{u"engines"_s, QJsonArray{engine}}}).toJson());
        QCOMPARE(list.engines.size(), 1);
        QVERIFY(list.engines.first().service);

        const QIcon icon = EngineIcon(list.engines.first().icon);
        // A side of 0 means a null icon. Otherwise the icon must hold exactly one size, side by
        // side.
        QCOMPARE(icon.isNull(), side == 0);
        if (side > 0)
            QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(side, side)});
    }

    // Profiles past the cap are said in the dialog, above the source's own
    // message.
    void profilesLeftOutAreSaid()
    {
        QTemporaryDir home;
        const QString chromium = home.filePath(QStringLiteral(".config/chromium"));
        QVERIFY(QDir().mkpath(chromium + QStringLiteral("/Default")));
        QVERIFY(QFile::copy(QStringLiteral(FIXTURES_DIR "/chromium-web-data.sqlite"),
                            chromium + QStringLiteral("/Default/Web Data")));
        // Default plus 2,002 symbolic links to it make 2,003 profiles. With 2,000 listed at most,
        // 3 are left out, the number the message must state.
        for (int n = 1; n <= 2002; ++n)
            QVERIFY(QFile::link(QStringLiteral("Default"),
                                chromium + QStringLiteral("/Profile ") + QString::number(n)));
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(home.filePath(QStringLiteral("system"))));

        QString message;
        qsizetype sources = 0;
        const auto answer = AnswerBrowserImport([&](TBrowserImportForm &dialog) {
            message = dialog.ui()->MessageLabel->text();
            sources = dialog.ui()->SourceBox->count();
            return int(QDialog::Rejected);
        });
        // The callback rejects the dialog, so ImportFromBrowserAsking reports category 0, meaning
        // nothing was imported.
        QCOMPARE(ImportFromBrowserAsking(nullptr).category, 0);
        QCOMPARE(sources, 2000); // Default, and the first 1,999 others
        QCOMPARE(message,
                 QStringLiteral("Chromium: 3 profiles were left out; at most 2000 are listed."));
    }

    void noSourceFoundSaysSo()
    {
        // With an empty source list, the box is disabled, the message says no profile was found,
        // Ok stays disabled, and the category passed in, 2, is kept unchanged.
        TBrowserImportForm form({}, 2);
        QVERIFY(!form.ui()->SourceBox->isEnabled());
        QVERIFY(form.ui()->MessageLabel->text().contains(QLatin1String("No browser profile")));
        QVERIFY(!form.ui()->ButtonBox->button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(form.category(), 2);
    }
};

// QTEST_MAIN builds the application object and runs every private slot above as a test, with
// cleanup after each.
QTEST_MAIN(TestBrowserImportWindow)
#include "test_browser_import_window.moc"
