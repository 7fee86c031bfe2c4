// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window facing hostile input: a settings file nobody should write,
// and keywords made to break a command line or a search address.
#include "searchAddress.h"
#include "tests/support/recordedStarts.h"

#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"
#include "ui_TBrowserForm.h"
#include "ui_TServiceForm.h"

#include "app/application.h"
#include "catalogue/catalogue.h"
#include "catalogue/ownServices.h"
#include "commandline/commandLine.h"
#include "keywords/keywordHistory.h"
#include "keywords/newKeyword.h"
#include "launch/browserForm.h"
#include "platform/desktop/programStarter.h"
#include "servicefiles/serviceQuestions.h"
#include "servicefiles/servicesForm.h"
#include "tests/support/lateFifo.h"

#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

// The program each recorded start must name. BrowserCommand wraps it in quotes, so a path with
// blanks stays one program, and its own option must come first in every argument list.
const QString RecordingBrowser = QStringLiteral(RECORDING_BROWSER);
// The registered open command: the browser with an option of its own.
const QString BrowserCommand = u'"' + RecordingBrowser + QStringLiteral("\" --flag");
// Rows selected for the searches.
constexpr int FirstRow = 2;
// Rows 2 to 4 give three searches; CheckSearchArguments expects 4 - 2 + 1 = 3 argument lists.
constexpr int LastRow = 4;

// Answers the next new-keyword dialog by pasting the text, as a user brings in
// what the keyboard cannot type, and pressing Enter. The line edit's own limit
// applies to what it keeps.
void PasteIntoNextKeywordDialog(const QString &text)
{
    // The zero-time shot runs once the event loop turns inside the dialog, after it has opened.
    // With NewKeywordForm as the context object, the call is dropped if the form is gone. Pasting,
    // not setText, puts the text through the edit's own length limit.
    QTimer::singleShot(0, NewKeywordForm, [text] {
        QGuiApplication::clipboard()->setText(text);
        NewKeywordForm->NewKeyword()->paste();
        QTest::keyClick(NewKeywordForm->NewKeyword(), Qt::Key_Return);
    });
}

// Each argument list is the browser's own option and one address of the
// selected rows, in order, carrying the keyword.
void CheckSearchArguments(const QList<QStringList> &argumentLists, const QString &keyword)
{
    // Lists are in row order: index 0 belongs to FirstRow.
    QCOMPARE(argumentLists.size(), LastRow - FirstRow + 1);
    for (int n = FirstRow; n <= LastRow; ++n) {
        const QStringList &arguments = argumentLists[n - FirstRow];
        QCOMPARE(arguments.size(), 2);
        QCOMPARE(arguments.first(), QStringLiteral("--flag"));
        // Reads the keyword back with row n's search template of category 1. Nothing comes back
        // when the address does not fit the template or carries an unescaped character. Messages
        // show only the first 300 characters of the address, so a long keyword stays readable.
        const auto carried =
            KeywordInAddress(QString::fromUtf8(SearchTable[1][n]), arguments.last());
        QVERIFY2(carried, qPrintable(arguments.last().left(300)));
        QVERIFY2(*carried == keyword, qPrintable(arguments.last().left(300)));
    }
}

// While it lives, the desktop (XDG_*) is one under `root` whose one browser
// has `icon` as its Icon=.
class DesktopOfOneBrowser
{
public:
    // All four XDG variables point under root, so desktop lookups see only the entry written here.
    // mimeinfo.cache makes that entry the http handler. Inside the loop, name is the variable's
    // name; after it, the parameter again.
    DesktopOfOneBrowser(const QString &root, const QString &icon,
                        const QByteArray &name = "Piped Web")
    {
        for (const char *name :
             {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
            // Whether each variable was set is kept apart from its value, so the destructor can
            // unset one that was unset rather than leave it empty.
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qputenv(name, QFile::encodeName(root + u'/' + QLatin1String(name)));
        }
        const QString applications = root + QStringLiteral("/XDG_DATA_HOME/applications");
        QDir().mkpath(applications);
        // An empty icon writes "Icon=" with nothing after it.
        WriteBytes(applications + QStringLiteral("/piped-web.desktop"),
                   "[Desktop Entry]\nType=Application\nName=" + name +
                       "\nIcon=" + QFile::encodeName(icon) +
                       "\nExec=" + QFile::encodeName(RecordingBrowser) + " %u\n");
        WriteBytes(applications + QStringLiteral("/mimeinfo.cache"),
                   "[MIME Cache]\nx-scheme-handler/http=piped-web.desktop;\n");
    }
    // The environment is process-wide, so every variable goes back as it was when this object
    // dies.
    ~DesktopOfOneBrowser()
    {
        for (const Saved &saved : m_saved) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    // Not copyable, so the environment is restored exactly once.
    DesktopOfOneBrowser(const DesktopOfOneBrowser &) = delete;
    DesktopOfOneBrowser &operator=(const DesktopOfOneBrowser &) = delete;

private:
    static void WriteBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qWarning("cannot write %s", qPrintable(path));
    }
    // name points at the string literals the constructor loops over, which outlive the object.
    struct Saved {
        const char *name;
        QByteArray value;
        bool set;
    };
    QList<Saved> m_saved;
};

} // namespace

// Each private slot is a QTest function; a WindowFixture built in a test opens the window and
// collects its errors and starts.
class TestHostileWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Unsets the record file that realBrowserReceivesTheSameArguments sets, so no later test
    // writes records there.
    void cleanup() { qunsetenv("ORVANTA_RECORD"); }

    void hostileSettingsFileStillOpensOnPages_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The same byte formula as Garbage in the other test, with no bytes left out, so it may
        // hold '[' and line breaks.
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 131 + 7) % 256);
        QTest::newRow("binary bytes") << binary;
        QTest::newRow("a run of NULs")
            << QByteArray("[Type1]\nSearch1=cats\n") + QByteArray(4096, '\0');
        QTest::newRow("a lone [") << QByteArray("[");
        // Keywords in use outside the slots, from -1 to values too large for an int.
        QTest::newRow("keywords in use outside the slots")
            << QByteArray("[Type1]\nSearch1=a\nDefault=10\n[Type2]\nDefault=-1\n"
                          "[Type3]\nDefault=0xFFFFFFFFFFFF\n[Type4]\nDefault=2147483648\n");
        // Here the mark is part of the literal. sizeof - 2 drops the ending zero unit.
        static const char16_t Utf16[] = u"\uFEFF[Type1]\r\nSearch1=cats\r\nDefault=1\r\n";
        QTest::newRow("UTF-16 with a byte-order mark")
            << QByteArray(reinterpret_cast<const char *>(Utf16), sizeof Utf16 - 2);
        QTest::newRow("a 10 MB keyword")
            << "[Type1]\nSearch1=" + QByteArray(10 * 1024 * 1024, 'k') + "\nDefault=1\n";
        QTest::newRow("lines ended by CR alone")
            << QByteArray("[Type1]\rSearch1=cats\rDefault=1\r");
    }

    // Whatever the file holds, the window must open with no errors, visible, on category 1 with
    // its button checked and its full row count.
    void hostileSettingsFileStillOpensOnPages()
    {
        QFETCH(QByteArray, file);
        WindowFixture fixture(BrowserCommand, file);
        QCOMPARE(fixture.errors, QStringList());
        QVERIFY(fixture.window().isVisible());
        QCOMPARE(fixture.window().CurrentType, 1);
        QVERIFY(fixture.ui().WWWButton->isChecked());
        QCOMPARE(fixture.ui().WWWDrawGrid->rowCount(), CategoryRowCount[1]);
    }

    // A named pipe where a file is expected: nothing waits for a writer that
    // may never come (each writer here comes after three seconds, so that a
    // reader that waits is seen waiting, not hung for good).
    // A browser's name is its entry's to choose: one with a line break is
    // one row, and characters that hide or turn the text show as codes.
    void browserNamesShowWhatTheyHold()
    {
        WindowFixture fixture(BrowserCommand);
        QTemporaryDir dir;
        // "\\n" puts a backslash and an n into the entry, which desktop entries read as a line
        // break. U+202E turns the text that follows around and U+200B has no width; the list must
        // show the break as a blank and both characters as codes.
        const DesktopOfOneBrowser desktop(dir.path(), QString(), "Piped\\nWeb \u202Eexe.gpj\u200B");
        QStringList listed;
        // Queued before trigger, so it runs inside the Browser dialog's modal loop. If no such
        // form is active, listed stays empty and the size check below fails. reject closes the
        // dialog, so trigger returns.
        QTimer::singleShot(0, &fixture.window(), [&listed] {
            auto *form = qobject_cast<TBrowserForm *>(QApplication::activeModalWidget());
            if (!form)
                return;
            for (int i = 0; i < form->ui()->BrowserList->count(); ++i)
                listed << form->ui()->BrowserList->item(i)->text();
            form->reject();
        });
        fixture.ui().Browser1->trigger();
        // Two rows: the desktop's default first, then the entry itself.
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed[1], QStringLiteral("Piped Web <U+202E>exe.gpj<U+200B>"));
    }

    void namedPipesHangNothing_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("an own service's picture, drawn in the grid") << QStringLiteral("picture");
        QTest::newRow("dropped on the window") << QStringLiteral("drop");
        QTest::newRow("named after --import") << QStringLiteral("import");
        QTest::newRow("typed as the picture in the service dialog") << QStringLiteral("dialog");
        QTest::newRow("a browser's icon, in the Browser dialog") << QStringLiteral("icon");
    }
    // Each row brings the same FIFO in by a different way. The FIFO's writer comes only after
    // three seconds; readerWaited tells whether anything opened it and waited.
    void namedPipesHangNothing()
    {
        QFETCH(QString, where);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fifoPath = dir.filePath(QStringLiteral("pipe.xml"));
        LateFifo fifo(fifoPath, std::chrono::seconds(3));
        QVERIFY(fifo.made());
        // Only the picture row needs a settings file: an own service of category 1 whose Picture
        // is the FIFO.
        const QByteArray settings =
            where == QLatin1String("picture")
                ? "[Type1 Service 1]\nName=Piped\nHomePage=https://piped.example/\nPicture=" +
                      QFile::encodeName(fifoPath) + "\n"
                : QByteArray();
        // Every category question is answered with 3, the category checked empty at the end; the
        // result is kept in a variable for the whole test.
        const auto pickNews = AnswerImportCategory([](int) { return 3; });

        WindowFixture fixture(BrowserCommand, settings);
        if (where == QLatin1String("picture")) {
            // The resize and repaint make the grid draw the picture now. One row more than the
            // category's own rows shows the service was loaded.
            fixture.window().resize(542, 900);
            fixture.ui().WWWDrawGrid->repaint();
            QCOMPARE(fixture.ui().WWWDrawGrid->rowCount(), CategoryRowCount[1] + 1);
        } else if (where == QLatin1String("drop")) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(fifoPath)});
            // An enter event before the drop, as in a real drag. The FIFO's refusal must be
            // reported within 1000 ms.
            QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&fixture.window(), &enter);
            QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&fixture.window(), &drop);
            QTRY_COMPARE_WITH_TIMEOUT(fixture.errors.size(), 1, 1000);
        } else if (where == QLatin1String("import")) {
            // The same request a command line with --import and this file would make.
            fixture.window().ActOnRequest(
                CommandLineRequest{QString(), 0, false, false, {fifoPath}});
            QTRY_COMPARE_WITH_TIMEOUT(fixture.errors.size(), 1, 1000);
        } else if (where == QLatin1String("icon")) {
            // The desktop exists only inside this branch, with the FIFO as the browser's icon.
            const DesktopOfOneBrowser desktop(dir.path(), fifoPath);
            QStringList listed;
            QTimer::singleShot(0, &fixture.window(), [&listed] {
                auto *form = qobject_cast<TBrowserForm *>(QApplication::activeModalWidget());
                if (!form)
                    return;
                // Drawn, icons and all, as the user sees it.
                form->grab();
                for (int i = 0; i < form->ui()->BrowserList->count(); ++i)
                    listed << form->ui()->BrowserList->item(i)->text();
                form->reject();
            });
            fixture.ui().Browser1->trigger();
            QCOMPARE(listed, (QStringList{QStringLiteral("The desktop's default (Piped Web)"),
                                          QStringLiteral("Piped Web")}));
        } else {
            // Typing, then a direct editingFinished, because focus never leaves the field in the
            // test. The dialog must refuse the picture without waiting.
            TServiceForm form(&fixture.window());
            form.show();
            form.ui()->NameEdit->setText(QStringLiteral("Piped"));
            form.ui()->HomeEdit->setText(QStringLiteral("https://piped.example/"));
            // Typed: the dialog speaks once the user has edited the field and left it.
            QTest::keyClicks(form.ui()->PictureEdit, fifoPath);
            Q_EMIT form.ui()->PictureEdit->editingFinished();
            QCOMPARE(form.message(),
                     QStringLiteral("The picture cannot be read. The file is a named pipe "
                                    "(FIFO), not a regular file."));
            QVERIFY(!form.acceptable());
        }
        // Checked for every row, whichever way the FIFO came in.
        QVERIFY2(!fifo.readerWaited(), "the window waited for the FIFO's writer");
        if (where == QLatin1String("drop") || where == QLatin1String("import"))
            QCOMPARE(
                fixture.errors,
                QStringList{fifoPath + QStringLiteral(": The file is a named pipe (FIFO), not a "
                                                      "regular file.")});
        else
            QCOMPARE(fixture.errors, QStringList());
        QVERIFY(OwnServices(3).isEmpty());
        // This class's cleanup does not clear own services, so it is done here.
        ClearOwnServices();
    }

    void hostileKeywordReachesTheBrowserIntact_data()
    {
        QTest::addColumn<QString>("keyword");
        // What the history keeps, when it differs from what was pasted.
        QTest::addColumn<QString>("held");
        // An empty "held" means the history keeps what was pasted, cut to the edit's maxLength.
        QTest::newRow("double quotes") << QStringLiteral("say \"hi\" now") << QString();
        QTest::newRow("a keyword in quotes") << QStringLiteral("\"tide tables\"") << QString();
        QTest::newRow("backslashes") << QStringLiteral("C:\\dir\\file") << QString();
        QTest::newRow("a trailing backslash") << QStringLiteral("end\\") << QString();
        QTest::newRow("backslashes before a quote") << QStringLiteral("a\\\\\"b\\\"") << QString();
        QTest::newRow("blanks only") << QStringLiteral("   ") << QString();
        QTest::newRow("leading and trailing blanks") << QStringLiteral("  cats  ") << QString();
        QTest::newRow("%1 placeholders") << QStringLiteral("%1 %2 %u") << QString();
        QTest::newRow("a leading -") << QStringLiteral("-v") << QString();
        QTest::newRow("an option of its own") << QStringLiteral("--flag --new-window") << QString();
        QTest::newRow("a tab") << QStringLiteral("a\tb") << QString();
        QTest::newRow("a control character") << QStringLiteral("a\x01"
                                                               "b")
                                             << QString();
        QTest::newRow("a line break becomes a blank")
            << QStringLiteral("a\nb") << QStringLiteral("a b");
        QTest::newRow("the placeholder itself") << QStringLiteral("SEARCH_WORD") << QString();
        QTest::newRow("address characters") << QStringLiteral("a&b=c#d?e+f%20g/h") << QString();
        QTest::newRow("non-ASCII") << QStringLiteral("東京 café ü 🙂") << QString();
        // Blanks, quotes and backslashes repeated at length, so cutting at the edit's limit and
        // escaping happen together.
        QTest::newRow("100 000 characters")
            << QStringLiteral("ab c\"\\").repeated(20000) << QString();
    }

    void hostileKeywordReachesTheBrowserIntact()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, held);
        WindowFixture fixture(BrowserCommand);
        // Selects the rows to search. The queued paste answers the dialog that NewKeyword2 opens,
        // and the starts it makes are collected in fixture.starts.
        fixture.ui().WWWDrawGrid->selectRows(FirstRow, LastRow);
        PasteIntoNextKeywordDialog(keyword);
        fixture.ui().NewKeyword2->trigger();

        // What the history should hold: the pasted text cut to the edit's limit, or the "held"
        // text when the row gives one.
        const QString kept =
            held.isEmpty() ? keyword.left(NewKeywordForm->NewKeyword()->maxLength()) : held;
        // The new keyword is expected in slot 1 of category 1.
        QCOMPARE(KeywordTable[1][1], kept);
        QList<QStringList> argumentLists;
        for (const RecordedStart &start : fixture.starts) {
            QCOMPARE(start.program, RecordingBrowser);
            argumentLists << start.arguments;
        }
        // Compared with the kept text, not the pasted one, because the browser can only get what
        // was kept.
        CheckSearchArguments(argumentLists, kept);
        QCOMPARE(fixture.errors, QStringList());
    }

    // The real starter and a real program: what arrives in its argv.
    void realBrowserReceivesTheSameArguments()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString record = dir.filePath(QStringLiteral("record.jsonl"));
        qputenv("ORVANTA_RECORD", QFile::encodeName(record));
        // Quotes, inner and trailing backslashes, a placeholder, an option-like word and non-ASCII
        // in one keyword.
        const QString keyword = QStringLiteral("say \"hi\" C:\\dir\\ %1 --x 東京\\");

        WindowFixture fixture(BrowserCommand);
        const auto realStarts = RecordProgramStarts({});
        fixture.ui().WWWDrawGrid->selectRows(FirstRow, LastRow);
        PasteIntoNextKeywordDialog(keyword);
        fixture.ui().NewKeyword2->trigger();

        // Real processes write their records on their own schedule, so this waits up to 20 s for
        // all three.
        QTRY_COMPARE_WITH_TIMEOUT(Records(record).size(), LastRow - FirstRow + 1, 20000);
        // The starts run side by side: put the records in the rows' order.
        const QList<QStringList> records = Records(record);
        QList<QStringList> inRowOrder;
        // Records are matched to rows by which row's template their address fits. A record that
        // fit two templates would be added twice, and the count check then fails.
        for (int n = FirstRow; n <= LastRow; ++n) {
            const QString searchTemplate = QString::fromUtf8(SearchTable[1][n]);
            for (const QStringList &arguments : records)
                if (KeywordInAddress(searchTemplate, arguments.value(1)))
                    inRowOrder << arguments;
        }
        CheckSearchArguments(inRowOrder, keyword);
    }
};

// A main of its own: Application must exist, and PrepareTestApplication must have run, before
// qExec runs the tests.
int main(int argc, char **argv)
{
    Application app(argc, argv);
    PrepareTestApplication();
    TestHostileWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hostilewindow.moc"
