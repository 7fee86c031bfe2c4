// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How searches open when the user has chosen (Options, Browser...): the
// browser that gets them, one start for one new window, private windows, the
// command line's --private, a chosen browser that is gone, the dialog, and
// the choice in the settings file.
#include "tests/support/windowFixture.h"

#include "ui_TBrowserForm.h"
#include "ui_TOVForm.h"

#include "app/application.h"
#include "catalogue/catalogue.h"
#include "commandline/commandLine.h"
#include "keywords/keywordHistory.h"
#include "launch/browserChoice.h"
#include "launch/browserForm.h"
#include "settings/settings.h"
#include "tests/support/testFiles.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// Program paths handed to the fixture as the configured browser command; each data row pairs a
// path with the options the test expects before the addresses.
const QString Firefox = u"/usr/lib/firefox-esr/firefox-esr"_s;
const QString Chromium = u"/usr/bin/chromium"_s;

// Wraps a path in double quotes, so /usr/bin/chromium becomes "/usr/bin/chromium", which is the
// command text each WindowFixture here is built with.
QString Quoted(const QString &program)
{
    return u'"' + program + u'"';
}

// Row n of category c searched for "tide tables".
QString SearchAddress(int c, int n)
{
    // Takes row n of category c from SearchTable as Latin-1 and puts the keyword, with its space
    // written as a plus, in place of SEARCH_WORD.
    return QString::fromLatin1(SearchTable[c][n]).replace(u"SEARCH_WORD"_s, u"tide+tables"_s);
}

// Collects rows 1 up to CategoryRowCount[c] - 1 in order; with a count of 4, that gives the
// addresses of rows 1, 2 and 3.
QStringList SearchAddresses(int c)
{
    QStringList addresses;
    // Starts at 1 because row 0 is the row whose double click opens all the others, and it has no
    // address of its own here.
    for (int n = 1; n < CategoryRowCount[c]; ++n)
        addresses << SearchAddress(c, n);
    return addresses;
}

// Answers the Browser dialog when it shows: `answer` acts on it, then OK.
void AnswerBrowserDialog(std::function<void(TBrowserForm &)> answer)
{
    // The dialog is modal, so trigger() does not return until it closes; the zero timer fires
    // inside the dialog's event loop, which is why this must be queued before the action is
    // triggered.
    QTimer::singleShot(0, [answer] {
        auto *form = qobject_cast<TBrowserForm *>(QApplication::activeModalWidget());
        // With no Browser dialog active, this only warns and clicks nothing, and the test's later
        // comparisons then fail.
        if (!form) {
            qWarning("no Browser dialog");
            return;
        }
        answer(*form);
        // OK is clicked only after `answer` has run, so the selection and boxes it set are what
        // the dialog accepts.
        form->ui()->Buttons->button(QDialogButtonBox::Ok)->click();
    });
}

// Gives the text of every row in list order, including the desktop-default caption row.
QStringList ListedNames(const TBrowserForm &form)
{
    QStringList names;
    for (int i = 0; i < form.ui()->BrowserList->count(); ++i)
        names << form.ui()->BrowserList->item(i)->text();
    return names;
}

} // namespace

// Each test gets a fresh desktop from init, and the WindowFixture records program starts and
// browser notices instead of launching anything.
class TestBrowserChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every data row, so each row sees only the desktop entries written here and any
    // the test adds.
    void init()
    {
        // A desktop of the test's own: two browsers registered for web
        // addresses besides the default, programs that exist.
        m_desktop.emplace();
        const QString root = m_desktop->path();
        // Each XDG variable points at a subdirectory of the temporary root named after it, so
        // XDG_DATA_HOME becomes <root>/XDG_DATA_HOME and lookups never reach the real desktop.
        for (const char *name :
             {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
            qputenv(name, QFile::encodeName(root + u'/' + QLatin1String(name)));
        // With no current desktop set, desktop-specific mimeapps lists play no part; only the
        // plain files written here count.
        qunsetenv("XDG_CURRENT_DESKTOP");
        QDir().mkpath(root + u"/XDG_DATA_HOME/applications"_s);
        QDir().mkpath(root + u"/bin"_s);
        // Real executable files, so the entries name programs that exist on disk.
        m_chromium = writeProgram(u"chromium"_s);
        m_other = writeProgram(u"webbrowser"_s);
        // The quoted argument holds a space, and %U takes several addresses;
        // dialogListsBrowsersAndChoosesOne checks that this argument arrives as one piece.
        writeEntry(u"test-chromium.desktop"_s, u"Test Chromium"_s,
                   m_chromium + u" \"--user-data-dir=/tmp/a b\" %U"_s);
        writeEntry(u"test-web.desktop"_s, u"Plain Web"_s, m_other + u" %u"_s);
        // test-web.desktop comes first as the http handler, which is why the first dialog row
        // reads "The desktop's default (Plain Web)".
        writeBytes(root + u"/XDG_DATA_HOME/applications/mimeinfo.cache"_s,
                   "[MIME Cache]\nx-scheme-handler/http=test-web.desktop;test-chromium.desktop;\n");
    }

    // Resetting the optional deletes the temporary directory; the XDG variables keep pointing at
    // it until the next init replaces them.
    void cleanup() { m_desktop.reset(); }

    // The addresses of one double click go in one start; nothing else about
    // them changes.
    void oneWindowOpensRowZeroInOneStart_data()
    {
        // The configured program, and the options expected ahead of the addresses in the single
        // start.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("Firefox, several addresses open in a new window by themselves")
            << Firefox << QStringList{};
        QTest::newRow("Chromium") << Chromium << QStringList{u"--new-window"_s};
    }

    void oneWindowOpensRowZeroInOneStart()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, options);
        // Type1 gives the keyword, and [Browser] OneWindow=1 asks for one start, with no browser
        // entry chosen, so the quoted program is the one started.
        WindowFixture fixture(Quoted(program),
                              "[Type1]\nSearch1=tide tables\nDefault=1\n[Browser]\nOneWindow=1\n");
        DoubleClickRow(fixture.ui().WWWDrawGrid, 0);
        QCOMPARE(fixture.starts.size(), 1);
        QCOMPARE(fixture.starts[0].program, program);
        // The single start carries the row's options first, then every address; for Chromium that
        // is --new-window followed by rows 1 onward.
        QCOMPARE(fixture.starts[0].arguments, options + SearchAddresses(1));

        // Without the choice, the same addresses in a start each, as always.
        fixture.window().browserChoice() = {};
        fixture.starts.clear();
        DoubleClickRow(fixture.ui().WWWDrawGrid, 0);
        // One start per address row, that is CategoryRowCount[1] - 1 starts.
        QCOMPARE(fixture.starts.size(), CategoryRowCount[1] - 1);
        for (int n = 1; n < CategoryRowCount[1]; ++n)
            QCOMPARE(fixture.starts[n - 1].arguments, QStringList{SearchAddress(1, n)});
        QVERIFY(fixture.browserNotices.isEmpty());
    }

    void homePagesAndMakersPagesOpenAsChosen()
    {
        // Only PrivateWindow is set, so every start gets the private option but each address still
        // starts on its own.
        WindowFixture fixture(Quoted(Chromium), "[Browser]\nPrivateWindow=1\n");
        // Two rows are selected, so OpenURL1 gives two starts, holding HomeTable[1][2] and
        // HomeTable[1][3] in that order.
        fixture.ui().WWWDrawGrid->selectRows(2, 3);
        fixture.ui().OpenURL1->trigger();
        fixture.ui().HomePage2->trigger();
        QCOMPARE(fixture.starts.size(), 3);
        QCOMPARE(fixture.starts[0].arguments,
                 (QStringList{u"--incognito"_s, QLatin1String(HomeTable[1][2])}));
        QCOMPARE(fixture.starts[1].arguments,
                 (QStringList{u"--incognito"_s, QLatin1String(HomeTable[1][3])}));
        // Only the option of the third start, from HomePage2, is checked; the address it opens is
        // not compared.
        QCOMPARE(fixture.starts[2].arguments.first(), u"--incognito"_s);
    }

    void privateSearchFromTheCommandLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        // The private option each program is expected to take.
        QTest::newRow("Firefox") << Firefox << u"--private-window"_s;
        QTest::newRow("Chromium") << Chromium << u"--incognito"_s;
    }

    void privateSearchFromTheCommandLine()
    {
        QFETCH(QString, program);
        QFETCH(QString, option);
        // No settings text, so no browser choice is stored; privacy comes from the request alone.
        WindowFixture fixture(Quoted(program));
        CommandLineRequest request;
        request.keyword = u"tide tables"_s;
        request.category = 3;
        request.search = true;
        // Set as a --private search would set it, with no stored choice involved.
        request.privateWindow = true;
        fixture.window().ActOnRequest(request);

        // One start per address row of category 3, each with the private option before its
        // address.
        QCOMPARE(fixture.starts.size(), CategoryRowCount[3] - 1);
        for (int n = 1; n < CategoryRowCount[3]; ++n)
            QCOMPARE(fixture.starts[n - 1].arguments, (QStringList{option, SearchAddress(3, n)}));
        // The request alone was private: a double click is as always.
        fixture.starts.clear();
        // Row 1 is a single address row, so its double click gives exactly one start, without the
        // option.
        DoubleClickRow(fixture.ui().WWWDrawGrid, 1);
        QCOMPARE(fixture.starts.size(), 1);
        QCOMPARE(fixture.starts[0].arguments, QStringList{SearchAddress(3, 1)});
    }

    void privateWindowOfAnUnknownBrowserOpensNothingAndSaysWhy()
    {
        // A program outside the families these tests know, so no private option can be given for
        // it.
        WindowFixture fixture(Quoted(u"/usr/bin/epiphany"_s));
        CommandLineRequest request;
        request.search = true;
        request.privateWindow = true;
        fixture.window().ActOnRequest(request);
        // A private window that cannot be asked for opens nothing at all, rather than an ordinary
        // window, and gives exactly one notice.
        QVERIFY(fixture.starts.isEmpty());
        QCOMPARE(fixture.browserNotices.size(), 1);
        // Only a phrase of the notice is checked, not its whole wording.
        QVERIFY(fixture.browserNotices[0].contains(u"nothing was opened"_s));
    }

    void dialogListsBrowsersAndChoosesOne()
    {
        WindowFixture fixture(Quoted(Firefox), "[Type1]\nSearch1=tide tables\nDefault=1\n");
        QStringList listed;
        // The dialog's answer is queued before Browser1 is triggered; it records the rows, selects
        // Test Chromium and ticks the One-window box.
        AnswerBrowserDialog([&listed](TBrowserForm &form) {
            listed = ListedNames(form);
            form.ui()->BrowserList->setCurrentRow(listed.indexOf(u"Test Chromium"_s));
            form.ui()->OneWindowBox->click();
        });
        fixture.ui().Browser1->trigger();
        // The first row names the desktop's default through the first http handler in the cache,
        // and the two entries follow.
        QCOMPARE(listed, (QStringList{u"The desktop's default (Plain Web)"_s, u"Plain Web"_s,
                                      u"Test Chromium"_s}));

        DoubleClickRow(fixture.ui().WWWDrawGrid, 0);
        QCOMPARE(fixture.starts.size(), 1);
        // The start uses the program from the chosen entry's Exec line, not the configured
        // command.
        QCOMPARE(fixture.starts[0].program, m_chromium);
        // The entry's own argument, its escape resolved, stays whole.
        QCOMPARE(fixture.starts[0].arguments,
                 QStringList({u"--user-data-dir=/tmp/a b"_s, u"--new-window"_s}) +
                     SearchAddresses(1));

        // Exit writes the settings file; the check below requires [Browser] to be the last
        // section, with exactly these four lines in this order, including PrivateWindow=0, which
        // was never set.
        fixture.ui().Exit1->trigger();
        const QList<QByteArray> lines = textLines(TestSettingsLocation().path);
        const qsizetype at = lines.indexOf("[Browser]");
        QVERIFY(at >= 0);
        QCOMPARE(lines.mid(at), (QList<QByteArray>{"[Browser]", "Application=test-chromium.desktop",
                                                   "OneWindow=1", "PrivateWindow=0"}));
    }

    // A browser whose program cannot be handed over exactly is listed
    // greyed, its reason as its tooltip and description; the keyboard passes
    // over it, and it is never chosen.
    void dialogGreysABrowserThatCannotStart()
    {
        // After C++ unescaping, the Exec value is "/opt/Quote\\\"d/run" %u; the program path it
        // names, /opt/Quote"d/run, holds a double quote, as the expected reason shows.
        writeEntry(u"test-quoted.desktop"_s, u"Quoted Web"_s, u"\"/opt/Quote\\\\\"d/run\" %u"_s);
        // The cache lists the quoted entry as an http handler too, so it appears in the dialog
        // between the other two.
        writeBytes(m_desktop->path() + u"/XDG_DATA_HOME/applications/mimeinfo.cache"_s,
                   "[MIME Cache]\nx-scheme-handler/http=test-web.desktop;test-quoted.desktop;"
                   "test-chromium.desktop;\n");
        WindowFixture fixture(Quoted(Firefox), "[Type1]\nSearch1=tide tables\nDefault=1\n");
        QStringList listed;
        QString tip;
        QString description;
        bool enabled = true;
        QString afterDown;
        AnswerBrowserDialog([&](TBrowserForm &form) {
            QListWidget *list = form.ui()->BrowserList;
            listed = ListedNames(form);
            // If the name is missing, indexOf gives -1 and item(-1) gives null; the lambda then
            // returns, leaving `enabled` true, so the test fails.
            const QListWidgetItem *quoted = list->item(int(listed.indexOf(u"Quoted Web"_s)));
            if (!quoted)
                return;
            tip = quoted->toolTip();
            description = quoted->data(Qt::AccessibleDescriptionRole).toString();
            enabled = quoted->flags() & Qt::ItemIsEnabled;
            // From Plain Web, one Down press must skip the greyed Quoted Web and land on Test
            // Chromium.
            list->setCurrentRow(int(listed.indexOf(u"Plain Web"_s)));
            QTest::keyClick(list, Qt::Key_Down);
            afterDown = list->currentItem()->text();
        });
        fixture.ui().Browser1->trigger();
        QCOMPARE(listed, (QStringList{u"The desktop's default (Plain Web)"_s, u"Plain Web"_s,
                                      u"Quoted Web"_s, u"Test Chromium"_s}));
        // The same sentence is expected as both the tooltip and the accessible description.
        const QString reason = u"It cannot be started: the path of its program, /opt/Quote\"d/run, "
                               u"holds the sign \", which Orvanta cannot hand over exactly."_s;
        QCOMPARE(tip, reason);
        QCOMPARE(description, reason);
        QVERIFY(!enabled);
        QCOMPARE(afterDown, u"Test Chromium"_s);
    }

    // The first row names the browser the desktop opens web addresses with
    // today, as the desktop's settings say it; with none known, the caption
    // is the plain one.
    void dialogNamesTheDesktopsDefault_data()
    {
        // mimeApps is the content of mimeapps.list, with empty meaning no file, cache is the
        // mimeinfo.cache text, and caption is the expected first row.
        QTest::addColumn<QByteArray>("mimeApps");
        QTest::addColumn<QByteArray>("cache");
        QTest::addColumn<QString>("caption");
        const QByteArray both =
            "[MIME Cache]\nx-scheme-handler/http=test-web.desktop;test-chromium.desktop;\n";
        QTest::newRow("the first handler of web addresses")
            << QByteArray() << both << u"The desktop's default (Plain Web)"_s;
        // The default named in mimeapps.list wins over the first handler listed in the cache.
        QTest::newRow("the one the desktop's settings name")
            << QByteArray("[Default Applications]\nx-scheme-handler/http=test-chromium.desktop\n")
            << both << u"The desktop's default (Test Chromium)"_s;
        // With no http handler, a handler of text/html is named instead.
        QTest::newRow("a handler of web pages only")
            << QByteArray() << QByteArray("[MIME Cache]\ntext/html=test-chromium.desktop;\n")
            << u"The desktop's default (Test Chromium)"_s;
        // With no handler at all, the caption has no browser name in brackets.
        QTest::newRow("none") << QByteArray() << QByteArray("[MIME Cache]\n")
                              << u"The desktop's default"_s;
    }

    void dialogNamesTheDesktopsDefault()
    {
        QFETCH(QByteArray, mimeApps);
        QFETCH(QByteArray, cache);
        QFETCH(QString, caption);
        const QString root = m_desktop->path();
        writeBytes(root + u"/XDG_DATA_HOME/applications/mimeinfo.cache"_s, cache);
        if (!mimeApps.isEmpty()) {
            // init creates only the data directories, so the config directory is made here before
            // the list is written.
            QDir().mkpath(root + u"/XDG_CONFIG_HOME"_s);
            writeBytes(root + u"/XDG_CONFIG_HOME/mimeapps.list"_s, mimeApps);
        }
        WindowFixture fixture(Quoted(Firefox));
        QStringList listed;
        AnswerBrowserDialog([&listed](TBrowserForm &form) { listed = ListedNames(form); });
        fixture.ui().Browser1->trigger();
        QVERIFY(!listed.isEmpty());
        QCOMPARE(listed.first(), caption);
    }

    // A greyed option says why once: as the box's description, which a screen
    // reader reads with it, and its tooltip; no other text in the dialog.
    void dialogGreysWhatTheBrowserLacks()
    {
        WindowFixture fixture(Quoted(Chromium), "[Browser]\nOneWindow=1\nPrivateWindow=1\n");
        // One snapshot per look; a flag is true only when its box is both enabled and checked.
        struct Seen {
            bool oneWindow, privateWindow;
            QStringList descriptions, toolTips, labels;
        };
        QList<Seen> seen;
        AnswerBrowserDialog([&seen](TBrowserForm &form) {
            const Ui::TBrowserForm &f = *form.ui();
            const auto look = [&] {
                Seen now{f.OneWindowBox->isEnabled() && f.OneWindowBox->isChecked(),
                         f.PrivateBox->isEnabled() && f.PrivateBox->isChecked(),
                         {},
                         {},
                         {}};
                for (QCheckBox *box : {f.OneWindowBox, f.PrivateBox}) {
                    // Read through the accessibility interface, which gives what a screen reader
                    // announces.
                    now.descriptions << QAccessible::queryAccessibleInterface(box)->text(
                        QAccessible::Description);
                    now.toolTips << box->toolTip();
                }
                // Only labels visible within the dialog are collected, to show that the reason
                // appears in no label.
                for (const QLabel *label : form.findChildren<QLabel *>())
                    if (label->isVisibleTo(&form))
                        now.labels << label->text();
                seen.append(now);
            };
            look(); // the default, Chromium: both offered, as stored
            // Choosing another row must update both boxes at once, before the second look.
            f.BrowserList->setCurrentRow(ListedNames(form).indexOf(u"Plain Web"_s));
            look(); // a browser of no known family: both greyed, and why
        });
        fixture.ui().Browser1->trigger();
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen[0].oneWindow && seen[0].privateWindow);
        QCOMPARE(seen[0].descriptions, (QStringList{QString(), QString()}));
        QCOMPARE(seen[0].toolTips, (QStringList{QString(), QString()}));
        QVERIFY(!seen[1].oneWindow && !seen[1].privateWindow);
        const QString why = u"Orvanta does not know this browser's command line, so it asks for "
                            u"nothing beyond the address."_s;
        QCOMPARE(seen[1].descriptions, (QStringList{why, why}));
        QCOMPARE(seen[1].toolTips, (QStringList{why, why}));
        QCOMPARE(seen[1].labels, QStringList{u"Open searches &in:"_s});
        // After OK, the stored choice is Plain Web with both flags false: greyed boxes are saved
        // as off, even though the file had both set to 1.
        QCOMPARE(fixture.window().browserChoice(),
                 (BrowserChoice{u"test-web.desktop"_s, false, false}));
    }

    // A keyboard user moves to a browser and presses Return: that is OK.
    void returnOnTheListAccepts()
    {
        WindowFixture fixture(Quoted(Firefox));
        bool closedByReturn = false;
        // A hand-made timer instead of AnswerBrowserDialog, because it is the Return key and not
        // the OK button that has to close the dialog.
        QTimer::singleShot(0, [&closedByReturn] {
            auto *form = qobject_cast<TBrowserForm *>(QApplication::activeModalWidget());
            if (!form)
                return;
            QListWidget *list = form->ui()->BrowserList;
            list->setFocus();
            // Presses Down until Test Chromium is current or the last row is reached, so a missing
            // entry cannot loop forever.
            while (list->currentItem()->text() != u"Test Chromium"_s &&
                   list->currentRow() < list->count() - 1)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
            // A dialog that is still visible was not closed by Return; rejecting it lets trigger()
            // return, and the QVERIFY then fails.
            closedByReturn = !form->isVisible();
            if (!closedByReturn)
                form->reject();
        });
        fixture.ui().Browser1->trigger();
        QVERIFY(closedByReturn);
        // The stored entry shows that Return accepted the dialog rather than cancelling it.
        QCOMPARE(fixture.window().browserChoice().application, u"test-chromium.desktop"_s);
    }

    // A chosen browser that cannot start now (removed for a moment while it
    // is upgraded, or an entry that no longer opens web addresses, such as a
    // picture viewer that would take every address as a file) gives way to
    // the registered browser for the search, said once; the choice stays.
    void unavailableBrowserGivesWayForTheSearchSayingSoOnce_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("told");
        QTest::newRow("removed") << true << u"is no longer installed"_s;
        QTest::newRow("not a web browser") << false << u"does not open web addresses"_s;
    }

    void unavailableBrowserGivesWayForTheSearchSayingSoOnce()
    {
        QFETCH(bool, removed);
        QFETCH(QString, told);
        const QString entry =
            m_desktop->path() + u"/XDG_DATA_HOME/applications/test-chromium.desktop"_s;
        if (removed) {
            QFile::remove(entry);
        } else {
            // The entry becomes a picture viewer that takes only image/png, and the cache no
            // longer lists it among the http handlers.
            writeBytes(entry, (u"[Desktop Entry]\nType=Application\nName=Pictures\nExec="_s +
                               m_chromium + u" %F\nMimeType=image/png;\n"_s)
                                  .toUtf8());
            writeBytes(m_desktop->path() + u"/XDG_DATA_HOME/applications/mimeinfo.cache"_s,
                       "[MIME Cache]\nx-scheme-handler/http=test-web.desktop;\n"
                       "image/png=test-chromium.desktop;\n");
        }
        // The stored choice names the now unusable entry, with OneWindow on; the quoted Firefox
        // command is what it falls back to.
        WindowFixture fixture(Quoted(Firefox),
                              "[Browser]\nApplication=test-chromium.desktop\nOneWindow=1\n");
        fixture.ui().WWWDrawGrid->selectRows(1, 2);
        // Triggered twice: two searches but, as checked below, one notice.
        fixture.ui().OpenURL1->trigger();
        fixture.ui().OpenURL1->trigger();
        QCOMPARE(fixture.browserNotices.size(), 1);
        QVERIFY(fixture.browserNotices[0].contains(u"test-chromium.desktop"_s));
        QVERIFY2(fixture.browserNotices[0].contains(told), qPrintable(fixture.browserNotices[0]));
        // One start per trigger, each holding both home pages, so OneWindow still applies to the
        // fallback, and the fallback adds no option before them.
        QCOMPARE(fixture.starts.size(), 2);
        for (const RecordedStart &start : fixture.starts) {
            QCOMPARE(start.program, Firefox);
            QCOMPARE(start.arguments,
                     (QStringList{QLatin1String(HomeTable[1][1]), QLatin1String(HomeTable[1][2])}));
        }
        // The fallback lasts only for the search: the choice is kept in memory and is written
        // again on exit.
        QCOMPARE(fixture.window().browserChoice().application, u"test-chromium.desktop"_s);
        fixture.ui().Exit1->trigger();
        QVERIFY(
            textLines(TestSettingsLocation().path).contains("Application=test-chromium.desktop"));
    }

    // Lines of the section that are not the choice's stay as they were; with
    // nothing chosen and no section, the file gets none.
    void settingsFileKeepsItsLines()
    {
        {
            WindowFixture fixture(Quoted(Firefox), "[Option]\nBanner=1\n");
            fixture.ui().Exit1->trigger();
            // A file with no [Browser] section and nothing chosen gets no such section on exit.
            QVERIFY(!readBytes(TestSettingsLocation().path).contains("Browser"));
        }
        // CRLF line endings, a comment, spaces around '=' and a key the choice does not use; the
        // spaced Application line is still read, as the next check shows.
        const QByteArray mine = "[Browser]\r\n; my choice\r\nApplication = test-web.desktop\r\n"
                                "Colour=blue\r\n";
        WindowFixture fixture(Quoted(Firefox), mine);
        QCOMPARE(fixture.window().browserChoice().application, u"test-web.desktop"_s);
        // Only the private flag changes, so the saved file must keep the original four lines byte
        // for byte and append the two flags with the same CRLF endings.
        fixture.window().browserChoice().privateWindow = true;
        fixture.ui().Exit1->trigger();
        const QByteArray saved = readBytes(TestSettingsLocation().path);
        QVERIFY(saved.startsWith("[Browser]\r\n; my choice\r\nApplication = test-web.desktop\r\n"
                                 "Colour=blue\r\nOneWindow=0\r\nPrivateWindow=1\r\n"));
    }

private:
    // Writes a shell script readable, writable and runnable only by its owner, and returns its
    // path for use in an Exec line.
    QString writeProgram(const QString &name)
    {
        const QString path = m_desktop->path() + u"/bin/"_s + name;
        writeBytes(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Every entry claims both http and text/html; which ones count as handlers is decided by the
    // mimeinfo.cache written alongside it.
    void writeEntry(const QString &id, const QString &name, const QString &exec)
    {
        writeBytes(m_desktop->path() + u"/XDG_DATA_HOME/applications/"_s + id,
                   (u"[Desktop Entry]\nType=Application\nName="_s + name + u"\nExec="_s + exec +
                    u"\nMimeType=x-scheme-handler/http;text/html;\n"_s)
                       .toUtf8());
    }

    // Optional so that init can build a new temporary directory for each data row and cleanup can
    // delete it.
    std::optional<QTemporaryDir> m_desktop;
    // Path of the chromium script, expected as the started program once Test Chromium is chosen.
    QString m_chromium;
    QString m_other;
};

int main(int argc, char **argv)
{
    // The application object is built and prepared before qExec, which runs every test slot
    // between init and cleanup.
    Application app(argc, argv);
    PrepareTestApplication();
    TestBrowserChoice test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_browser_choice.moc"
