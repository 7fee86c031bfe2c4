// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menus, the tray icon and the commands that belong to no other area.
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"

#include "about/abouForm.h"
#include "about/makerAddresses.h"
#include "app/application.h"
#include "keywords/keywordHistory.h"
#include "platform/session/systemTray.h"
#include "settings/settings.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace
{

// A menu as the user reads it: one line per item, "-" for a separator, then
// the marks: "check" for an automatic check, "radio" for a radio item,
// "on" when checked, "off" when disabled.
QStringList Describe(const QMenu *menu)
{
    QStringList lines;
    for (const QAction *item : menu->actions()) {
        if (item->isSeparator()) {
            lines.append(QStringLiteral("-"));
            continue;
        }
        // The objectName comes first, then the text exactly as stored, ampersands and any
        // tab-separated shortcut text included.
        QString line = item->objectName() + QLatin1Char(' ') + item->text();
        // Radio items are checkable too, so the action group is tested first; that way they read
        // "radio" and never "check".
        if (item->actionGroup())
            line += QLatin1String(" radio");
        else if (item->isCheckable())
            line += QLatin1String(" check");
        // "on" always comes before "off", so a checked, disabled radio item reads "… radio on
        // off".
        if (item->isChecked())
            line += QLatin1String(" on");
        if (!item->isEnabled())
            line += QLatin1String(" off");
        lines.append(line);
    }
    return lines;
}

// Builds the nine keyword slots, numbered 1 to 9, as Describe prints them. QString::arg fills
// every %2, so prefix "s", n = 3 and marks " off" give "s3 &3. (Empty) radio off".
QStringList KeywordLines(const char *prefix, const char *marks)
{
    QStringList lines;
    for (int n = 1; n <= 9; ++n)
        lines.append(QStringLiteral("%1%2 &%2. (Empty) radio%3")
                         .arg(QLatin1String(prefix))
                         .arg(n)
                         .arg(QLatin1String(marks)));
    return lines;
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    // Each row names a QMenu by objectName and lists the lines Describe must produce. With no
    // keyword history, both keyword menus end in nine empty, disabled slots.
    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("Options") << QStringLiteral("Files")
                                 << QStringList{QStringLiteral("ShowBanner &Show Banner check on"),
                                                QStringLiteral("Services1 Se&rvices..."),
                                                QStringLiteral("Browser1 &Browser..."),
                                                QStringLiteral("-"), QStringLiteral("Exit1 E&xit")};
        QTest::newRow("Type") << QStringLiteral("ItemType")
                              << QStringList{QStringLiteral("ItemPages &Pages radio on"),
                                             QStringLiteral("ItemImages &Images radio"),
                                             QStringLiteral("ItemNews &News radio"),
                                             QStringLiteral("ItemPeoples &Peoples radio"),
                                             QStringLiteral("ItemMP3 &MP3 radio"),
                                             QStringLiteral("ItemSoft &Software radio")};
        QTest::newRow("Searches") << QStringLiteral("Searches1")
                                  << (QStringList{QStringLiteral("NewKeyword1 &New Keyword"),
                                                  QStringLiteral("-")} +
                                      KeywordLines("s", " off"));
        QTest::newRow("WWW") << QStringLiteral("WWW2")
                             << QStringList{QStringLiteral("HomePage2 &Home Page"),
                                            QStringLiteral("OtherProducts2 &Other Products"),
                                            QStringLiteral("-"),
                                            QStringLiteral("WriteLetter2 &Send Email")};
        QTest::newRow("Help") << QStringLiteral("Help1")
                              << QStringList{QStringLiteral("Topic1 &OV Help\tF1"),
                                             QStringLiteral("About1 &About OV")};
        QTest::newRow("grid context menu")
            << QStringLiteral("ItemPopupMenu")
            << (QStringList{QStringLiteral("NewKeyword2 &New Keyword"), QStringLiteral("-"),
                            QStringLiteral("OpenURL1 &Open URL"), QStringLiteral("-")} +
                KeywordLines("sn", " off"));
        QTest::newRow("tray menu") << QStringLiteral("TrayPopupMenu")
                                   << QStringList{QStringLiteral("NewKeyword3 &New Keyword"),
                                                  QStringLiteral("-"),
                                                  QStringLiteral("Pages1 &Pages radio on"),
                                                  QStringLiteral("Images1 &Images radio"),
                                                  QStringLiteral("News1 &News radio"),
                                                  QStringLiteral("Peoples1 &Peoples radio"),
                                                  QStringLiteral("MP31 &MP3 radio"),
                                                  QStringLiteral("Software1 &Software radio"),
                                                  QStringLiteral("-"),
                                                  QStringLiteral("OVHelp2 &OV Help\tF1"),
                                                  QStringLiteral("AboutOV2 &About OV")};
    }
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        WindowFixture fixture;
        // findChild looks the menu up by objectName anywhere under the window; a wrong name gives
        // null rather than an empty list.
        QCOMPARE(Describe(fixture.window().findChild<QMenu *>(menu)), items);
    }

    // The help items show "\tF1" in their text but carry no shortcut, so F1 is handled in one
    // place and opens help only once.
    void helpItemsShowF1WithoutBindingIt()
    {
        WindowFixture fixture;
        for (QAction *item : {fixture.ui().Topic1, fixture.ui().OVHelp2})
            QVERIFY(item->shortcut().isEmpty());
    }

    // F1 on the grid records the help file once. The A and F2 keys that follow must open nothing
    // more, so the count stays 1.
    void f1InTheGridOpensHelpOnce()
    {
        WindowFixture fixture;
        QTest::keyClick(fixture.ui().WWWDrawGrid, Qt::Key_F1);
        QCOMPARE(fixture.openedDocuments, QStringList{QStringLiteral("oVanta.chm")});
        QTest::keyClick(fixture.ui().WWWDrawGrid, Qt::Key_A);
        QTest::keyClick(fixture.ui().WWWDrawGrid, Qt::Key_F2);
        QCOMPARE(fixture.openedDocuments.size(), 1);
    }

    // Tool-bar buttons never take the keyboard focus: the grid keeps it, and
    // F1 pressed after any of these opens help, once.
    void gridKeepsTheKeyboardFocus_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("Tab") << QStringLiteral("tab");
        QTest::newRow("Shift+Tab") << QStringLiteral("backtab");
        QTest::newRow("click on a category button") << QStringLiteral("category");
    }
    void gridKeepsTheKeyboardFocus()
    {
        QFETCH(QString, step);
        WindowFixture fixture;
        const Ui::TOVForm &f = fixture.ui();
        // Focus reaches the grid only after the window is shown and events run, hence the retrying
        // comparison.
        QTRY_COMPARE(QApplication::focusWidget(), f.WWWDrawGrid);
        if (step == QLatin1String("tab")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else if (step == QLatin1String("backtab")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            // A click on the Images button must switch to category 2 and still leave the focus on
            // the grid.
            QTest::mouseClick(f.ImagesButton, Qt::LeftButton);
            QCOMPARE(fixture.window().CurrentType, 2);
        }
        QCOMPARE(QApplication::focusWidget(), f.WWWDrawGrid);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(fixture.openedDocuments, QStringList{QStringLiteral("oVanta.chm")});
    }

    // The help file is looked for in the current folder, then beside the program.
    void helpFileFromTheCurrentFolderThenTheProgramsFolder_data()
    {
        QTest::addColumn<bool>("inCurrentFolder");
        QTest::addColumn<bool>("besideProgram");
        QTest::addColumn<bool>("opensTheOneBesideProgram");
        QTest::newRow("in the current folder") << true << false << false;
        QTest::newRow("beside the program only") << false << true << true;
        QTest::newRow("in both: the current folder's") << true << true << false;
        QTest::newRow("nowhere: the bare name, as before") << false << false << false;
    }
    void helpFileFromTheCurrentFolderThenTheProgramsFolder()
    {
        QFETCH(bool, inCurrentFolder);
        QFETCH(bool, besideProgram);
        QFETCH(bool, opensTheOneBesideProgram);
        // The current folder moves to an empty temporary one. The scope guard restores it and
        // removes any file written beside the program, even when a check fails midway.
        QTemporaryDir elsewhere;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        const QString beside = QCoreApplication::applicationDirPath() + u"/oVanta.chm"_s;
        // The program's folder must not already hold the help file, or the cases that expect the
        // current folder's file would be wrong.
        QVERIFY(!QFile::exists(beside));
        const auto cleanUp = qScopeGuard([&] {
            QFile::remove(beside);
            QDir::setCurrent(previous);
        });
        if (inCurrentFolder)
            QVERIFY(QFile(u"oVanta.chm"_s).open(QIODevice::WriteOnly));
        if (besideProgram)
            QVERIFY(QFile(beside).open(QIODevice::WriteOnly));
        WindowFixture fixture;
        // F1 and the Help menu item must both resolve the same path, so the recorded list holds it
        // twice. With the file nowhere, the bare name is opened.
        QTest::keyClick(fixture.ui().WWWDrawGrid, Qt::Key_F1);
        fixture.ui().Topic1->trigger();
        const QString expected = opensTheOneBesideProgram ? beside : u"oVanta.chm"_s;
        QCOMPARE(fixture.openedDocuments, (QStringList{expected, expected}));
    }

    // Where the desktop has no program for compiled help, the help's pages
    // beside the program open in the browser, as a file:// address; where it
    // has one (the type or its older alias), the help file opens as before.
    void helpPagesWhereNoProgramReadsCompiledHelp_data()
    {
        QTest::addColumn<QString>("helpProgramType");
        QTest::addColumn<bool>("pagesBesideProgram");
        QTest::addColumn<bool>("pagesOpened");
        QTest::newRow("no program for it: the pages in the browser") << QString() << true << true;
        QTest::newRow("a program for it: the help file")
            << u"application/vnd.ms-htmlhelp"_s << true << false;
        QTest::newRow("a program for its older name: the help file")
            << u"application/x-chm"_s << true << false;
        QTest::newRow("no program and no pages: the help file") << QString() << false << false;
    }
    void helpPagesWhereNoProgramReadsCompiledHelp()
    {
        QFETCH(QString, helpProgramType);
        QFETCH(bool, pagesBesideProgram);
        QFETCH(bool, pagesOpened);
        // All four XDG variables point into an empty temporary desktop, and their old values are
        // kept in before so the guard can put them back.
        QTemporaryDir desktop;
        const QByteArray names[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME",
                                    "XDG_CONFIG_DIRS"};
        QList<QByteArray> before;
        for (const QByteArray &name : names) {
            before << qgetenv(name.constData());
            qputenv(name.constData(),
                    QFile::encodeName(desktop.filePath(QString::fromLatin1(name))));
        }
        const QString pages = QCoreApplication::applicationDirPath() + u"/help"_s;
        QVERIFY(!QFile::exists(pages));
        const auto cleanUp = qScopeGuard([&] {
            for (qsizetype i = 0; i < qsizetype(std::size(names)); ++i)
                qputenv(names[i].constData(), before[i]);
            QDir(pages).removeRecursively();
        });
        // A desktop entry plus a mimeinfo.cache line that maps the type to it make the desktop
        // report a program for compiled help. An empty type leaves the desktop with none.
        if (!helpProgramType.isEmpty()) {
            const QString applications = desktop.filePath(u"XDG_DATA_HOME/applications"_s);
            QVERIFY(QDir().mkpath(applications));
            QFile entry(applications + u"/chm-reader.desktop"_s);
            QVERIFY(entry.open(QIODevice::WriteOnly));
            entry.write("[Desktop Entry]\nType=Application\nName=CHM reader\nExec=/bin/true %f\n"
                        "MimeType=" +
                        helpProgramType.toUtf8() + ";\n");
            entry.close();
            QFile cache(applications + u"/mimeinfo.cache"_s);
            QVERIFY(cache.open(QIODevice::WriteOnly));
            cache.write("[MIME Cache]\n" + helpProgramType.toUtf8() + "=chm-reader.desktop;\n");
        }
        // An empty index.htm is enough for the pages folder to count as present.
        if (pagesBesideProgram) {
            QVERIFY(QDir().mkpath(pages));
            QFile index(pages + u"/index.htm"_s);
            QVERIFY(index.open(QIODevice::WriteOnly));
        }
        WindowFixture fixture(u"/usr/bin/browser --new-window"_s);
        QTest::keyClick(fixture.ui().WWWDrawGrid, Qt::Key_F1);
        if (pagesOpened) {
            QCOMPARE(fixture.openedDocuments, QStringList());
            QCOMPARE(fixture.starts.size(), 1);
            QCOMPARE(fixture.starts[0].program, u"/usr/bin/browser"_s);
            QCOMPARE(fixture.starts[0].arguments,
                     (QStringList{u"--new-window"_s,
                                  QUrl::fromLocalFile(pages + u"/index.htm"_s).toString()}));
            QVERIFY(fixture.starts[0].arguments.last().startsWith(u"file:///"_s));
        } else {
            QCOMPARE(fixture.openedDocuments, QStringList{u"oVanta.chm"_s});
            QVERIFY(fixture.starts.isEmpty());
        }
    }

    // These items open documents through the desktop, not through the browser command, so no start
    // is recorded.
    void documentCommands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("document");
        QTest::newRow("Help menu") << QStringLiteral("Topic1") << QStringLiteral("oVanta.chm");
        QTest::newRow("tray help") << QStringLiteral("OVHelp2") << QStringLiteral("oVanta.chm");
        QTest::newRow("Send Email")
            << QStringLiteral("WriteLetter2") << QStringLiteral("mailto:") + SupportMailAddress();
    }
    void documentCommands()
    {
        QFETCH(QString, item);
        QFETCH(QString, document);
        WindowFixture fixture;
        fixture.window().findChild<QAction *>(item)->trigger();
        QCOMPARE(fixture.openedDocuments, QStringList{document});
        QVERIFY(fixture.starts.isEmpty());
    }

    void makerPages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("address");
        QTest::newRow("Home Page") << QStringLiteral("HomePage2") << MakerHomePage();
        QTest::newRow("Other Products") << QStringLiteral("OtherProducts2") << MakerProductsPage();
    }
    // The maker pages open through the browser command. "/usr/bin/browser --private" splits into
    // that program with "--private" followed by the address.
    void makerPages()
    {
        QFETCH(QString, item);
        QFETCH(QString, address);
        QVERIFY(address.startsWith(QLatin1String("http://")));
        WindowFixture fixture(QStringLiteral("/usr/bin/browser --private"));
        fixture.window().findChild<QAction *>(item)->trigger();
        QCOMPARE(fixture.starts.size(), 1);
        QCOMPARE(fixture.starts[0].program, QStringLiteral("/usr/bin/browser"));
        QCOMPARE(fixture.starts[0].arguments, (QStringList{QStringLiteral("--private"), address}));
    }

    void aboutItemsShowTheBox_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Help menu") << QStringLiteral("About1");
        QTest::newRow("tray menu") << QStringLiteral("AboutOV2");
    }
    void aboutItemsShowTheBox()
    {
        QFETCH(QString, item);
        WindowFixture fixture;
        bool shown = false;
        // The zero-delay timer can only run inside an event loop. The box being visible while it
        // runs, and closed afterwards, shows that trigger opened it and returned only once it
        // closed.
        QTimer::singleShot(0, AboutForm, [&] {
            shown = AboutForm->isVisible();
            AboutForm->close();
        });
        fixture.window().findChild<QAction *>(item)->trigger();
        QVERIFY(shown);
        QVERIFY(!AboutForm->isVisible());
    }

    void bannerTwiceReturnsToWhereItWas()
    {
        WindowFixture fixture;
        const Ui::TOVForm &f = fixture.ui();
        // Hiding the banner gives its height to the grid panel, 19 pixels here, and the panel then
        // starts right below the CoolBar. Layout settles later, hence QTRY.
        const int gridHeight = f.WWWPanel->height();
        f.ShowBanner->trigger();
        QVERIFY(!BannerOn);
        QVERIFY(!f.ShowBanner->isChecked());
        QVERIFY(!f.SysPanel->isVisible());
        QTRY_COMPARE(f.WWWPanel->height(), gridHeight + 19); // the grid takes the freed height
        QCOMPARE(f.WWWPanel->y(), f.CoolBar->geometry().bottom() + 1);
        f.ShowBanner->trigger();
        QVERIFY(BannerOn);
        QVERIFY(f.ShowBanner->isChecked());
        QVERIFY(f.SysPanel->isVisible());
        QTRY_COMPARE(f.WWWPanel->height(), gridHeight);
    }

    void exitSavesLikeTheCloseBox()
    {
        // The settings start with the banner off, and it is switched on before Exit. The saved
        // file must then begin with Banner=1 and the first category's empty searches.
        WindowFixture fixture(QString(), "[Option]\nBanner=0\n");
        const Ui::TOVForm &f = fixture.ui();
        QVERIFY(!f.SysPanel->isVisible());
        QVERIFY(!f.ShowBanner->isChecked());
        f.ShowBanner->trigger();
        QSignalSpy closed(&fixture.window(), &TOVForm::closed);
        f.Exit1->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!fixture.window().isVisible());
        QFile file(TestSettingsLocation().path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.simplified().startsWith("[Option] Banner=1 [Type1] Search1= Search2="));
        // The count of '=' pins how many keys the save writes, so a key that is lost or duplicated
        // changes it.
        QCOMPARE(saved.count('='), 61);
    }

    void trayMenuSwitchesCategoryLikeTheButton()
    {
        WindowFixture fixture;
        // The tray's Software item must set category 5 and move both the tool-bar button and the
        // Type menu's radio item with it.
        fixture.ui().MP31->trigger();
        QCOMPARE(fixture.window().CurrentType, 5);
        QVERIFY(fixture.ui().MP3Button->isChecked());
        QVERIFY(fixture.ui().ItemMP3->isChecked());
    }

    void trayIconHasNoToolTipAndAMagnifier_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16 pixels") << 16;
        QTest::newRow("32 pixels") << 32;
    }

    // The tray draws the magnifier picture of the size it asks for, pixel
    // for pixel, however late it first asks.
    void trayIconHasNoToolTipAndAMagnifier()
    {
        QFETCH(int, size);
        // tray holds the pretended tray availability for the whole test, so the window sees a tray
        // when it creates its icon.
        const auto tray = PretendSystemTrayAvailable(true);
        WindowFixture fixture;
        QSystemTrayIcon *icon = fixture.window().TrayIcon1();
        QVERIFY(icon);
        QVERIFY(icon->isVisible()); // added with the window, where a tray can show it
        QVERIFY(icon->toolTip().isEmpty());
        // The icon is asked for a pixmap only now, after the window exists, and must still give
        // the picture of exactly that size.
        const QImage shown = icon->icon().pixmap(size, size).toImage();
        QImage picture(u":/pictures/icons/magnifier-%1.png"_s.arg(size), "png");
        QVERIFY(!picture.isNull());
        QCOMPARE(shown.size(), QSize(size, size));
        // A pixmap keeps its colours premultiplied by their opacity.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void minimiseToTrayAndRestore()
    {
        const auto tray = PretendSystemTrayAvailable(true);
        WindowFixture fixture;
        TOVForm &window = fixture.window();
        // The position is kept before minimising, so restoring from the tray can be shown to put
        // the window back where it was.
        window.move(230, 220);
        const QPoint where = window.pos();
        window.showMinimized();
        // With a tray, minimising hides the window, which QTRY waits for.
        QTRY_VERIFY(!window.isVisible()); // off the task bar
        // The tray menu works while the window is hidden.
        fixture.ui().News1->trigger();
        QCOMPARE(window.CurrentType, 3);
        Q_EMIT window.TrayIcon1()->activated(QSystemTrayIcon::DoubleClick);
        QTRY_VERIFY(window.isVisible());
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        QCOMPARE(window.pos(), where);
        QCOMPARE(fixture.ui().SysPanel->text(),
                 QStringLiteral("Use this software to find the latest news"));
        // Restored, the window is the same one: the first show does not run again.
        QCOMPARE(window.CurrentType, 3);
    }

    // A double click on the tray icon leaves the minimised state and changes
    // nothing else.
    void restoringReturnsToTheStateBefore_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("maximised, minimised to the tray: back maximised") << true << true;
        QTest::newRow("maximised and shown: stays maximised") << true << false;
        QTest::newRow("shown: stays where and as large as it is") << false << false;
    }
    // The geometry is taken after any maximising and before minimising; a tray double click must
    // give back exactly that geometry and the maximised flag.
    void restoringReturnsToTheStateBefore()
    {
        QFETCH(bool, maximised);
        QFETCH(bool, minimised);
        const auto tray = PretendSystemTrayAvailable(true);
        WindowFixture fixture;
        TOVForm &window = fixture.window();
        if (maximised) {
            const QRect normal = window.geometry();
            window.showMaximized();
            QTRY_VERIFY(window.windowState() & Qt::WindowMaximized);
            QTRY_VERIFY(window.geometry() != normal);
        }
        const QRect before = window.geometry();
        if (minimised) {
            window.showMinimized();
            QTRY_VERIFY(!window.isVisible());
        }
        Q_EMIT window.TrayIcon1()->activated(QSystemTrayIcon::DoubleClick);
        QTRY_VERIFY(window.isVisible());
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        QCOMPARE(bool(window.windowState() & Qt::WindowMaximized), maximised);
        QTRY_COMPARE(window.geometry(), before);
    }

    // Where no tray can ever show it (a Wayland session without a
    // StatusNotifier host), the icon is not shown, and Qt has nothing to warn of.
    void noTrayIconWhereNoTrayCanShowIt()
    {
        const auto tray = PretendSystemTrayAvailable(false);
        WindowFixture fixture;
        // The icon object still exists, but it is never shown.
        QVERIFY(fixture.window().TrayIcon1());
        QVERIFY(!fixture.window().TrayIcon1()->isVisible());
    }

    void trayContextOpensTheTrayMenu()
    {
        WindowFixture fixture;
        // A context activation must open the tray menu; it is closed afterwards so no popup
        // lingers.
        Q_EMIT fixture.window().TrayIcon1()->activated(QSystemTrayIcon::Context);
        QTRY_VERIFY(fixture.ui().TrayPopupMenu->isVisible());
        fixture.ui().TrayPopupMenu->close();
    }

    void withoutTrayMinimisingKeepsTheWindowReachable()
    {
        // With no tray, minimising must not hide the window, or nothing would be left to restore
        // it from.
        const auto tray = PretendSystemTrayAvailable(false);
        WindowFixture fixture;
        fixture.window().showMinimized();
        QCoreApplication::processEvents();
        QVERIFY(fixture.window().isVisible()); // still on the task bar
    }
};

int main(int argc, char **argv)
{
    // A custom main is used so the real Application object is built and PrepareTestApplication
    // runs before any test slot.
    Application app(argc, argv);
    PrepareTestApplication();
    TestCommands test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_commands.moc"
