// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Own services in the main window: an imported service's row in its
// category, its logo, the browser start it gives; hidden built-in services
// leave row 0's range; all of it kept across a restart; files dropped on the
// window; the service dialog's checks as the user types.
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"
#include "ui_TServiceForm.h"
#include "ui_TServicesForm.h"

#include "app/application.h"
#include "catalogue/ownServices.h"
#include "catalogue/serviceCheck.h"
#include "catalogue/serviceShortcuts.h"
#include "keywords/keywordHistory.h"
#include "platform/widgets/monogram.h"
#include "servicefiles/serviceFiles.h"
#include "servicefiles/serviceQuestions.h"
#include "servicefiles/servicesForm.h"
#include "tests/support/testFiles.h"

#include <QDir>
#include <QDropEvent>
#include <QInputDialog>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

const QString Browser = QStringLiteral("\"/opt/Web Browser/browser\" --new-window");

const QByteArray RuNews =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\">\n"
    " <ShortName>Lenta</ShortName>\n"
    " <InputEncoding>windows-1251</InputEncoding>\n"
    " <Url type=\"text/html\" "
    "template=\"https://lenta.example/search?query={searchTerms}&amp;p={startPage?}\"/>\n"
    "</OpenSearchDescription>\n";

// Tall enough to show every row of the News category and one more.
void ShowTenRows(WindowFixture &fixture)
{
    fixture.window().resize(542, 700);
}

QStringList Addresses(const QList<RecordedStart> &starts)
{
    QStringList addresses;
    for (const RecordedStart &start : starts)
        addresses << start.arguments.last();
    return addresses;
}

// An OpenSearch description of the service `name` at name.example.
QByteArray Engine(const QByteArray &name)
{
    return "<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\">"
           "<ShortName>" +
           name + "</ShortName><Url type=\"text/html\" template=\"https://" + name.toLower() +
           ".example/?q={searchTerms}\"/></OpenSearchDescription>";
}

} // namespace

class TestOwnServicesWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString WriteRuNews()
    {
        const QString file = m_dir.filePath(QStringLiteral("lenta.xml"));
        writeBytes(file, RuNews);
        return file;
    }

private Q_SLOTS:
    void cleanup() { ClearOwnServices(); }

    void importedServiceShowsInItsCategoryAndSearches()
    {
        WindowFixture fixture(Browser);
        const ImportReport report = ImportServiceFiles({WriteRuNews()}, 3);
        QVERIFY(report.messages.isEmpty());
        ShowTenRows(fixture);
        fixture.window().NewsButtonClick(nullptr);
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        QCOMPARE(grid->rowCount(), CategoryRowCount[3] + 1);
        const int row = grid->rowCount() - 1;
        QCOMPARE(grid->rowText(row), u"Lenta"_s);
        QCOMPARE(grid->rowDescription(row), u"https://lenta.example/"_s);

        // Its logo is the monogram, drawn in the name's colour.
        const QImage image = grid->viewport()->grab().toImage();
        const QRect logo = grid->cellRect(0, row);
        QCOMPARE(image.pixelColor(logo.left() + 4, logo.top() + 4).rgb(),
                 MonogramColour(QStringLiteral("Lenta")).rgb());

        PushKeyword(3, QStringLiteral("Москва"));
        fixture.window().RefreshKeywordMenus(3);
        DoubleClickRow(grid, row);
        QCOMPARE(Addresses(fixture.starts),
                 QStringList{
                     QStringLiteral("https://lenta.example/search?query=%CC%EE%F1%EA%E2%E0&p=1")});
        QCOMPARE(fixture.starts.first().program, QStringLiteral("/opt/Web Browser/browser"));

        // Row 0 includes it, after the built-in services.
        fixture.starts.clear();
        DoubleClickRow(grid, 0);
        QCOMPARE(fixture.starts.size(), CategoryRowCount[3]);
        QCOMPARE(Addresses(fixture.starts).last(),
                 QStringLiteral("https://lenta.example/search?query=%CC%EE%F1%EA%E2%E0&p=1"));
    }

    void hidingABuiltInServiceTakesItOutOfRowZero()
    {
        WindowFixture fixture(Browser);
        TServicesForm form(1, &fixture.window());
        connect(&form, &TServicesForm::changed, &fixture.window(), &TOVForm::RefreshServiceRows);
        form.show();
        QListWidget *list = form.ui()->ServiceList;
        list->setCurrentRow(1); // Google, row 2 of the catalogue
        QCOMPARE(form.ui()->HideButton->text(), QStringLiteral("&Hide"));
        form.ui()->HideButton->click();
        QCOMPARE(list->currentItem()->text(), u"Google"_s);
        QCOMPARE(list->currentItem()->data(Qt::AccessibleTextRole).toString(), u"Google, hidden"_s);
        QCOMPARE(form.ui()->HideButton->text(), QStringLiteral("S&how"));
        form.close();

        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        QCOMPARE(grid->rowCount(), 13);
        QCOMPARE(grid->rowDescription(2), QLatin1String(HomeTable[1][3]));
        DoubleClickRow(grid, 0);
        QStringList expected;
        for (int n = 1; n < 14; ++n)
            if (n != 2)
                expected << QLatin1String(HomeTable[1][n]);
        QCOMPARE(Addresses(fixture.starts), expected);
    }

    void aRestartKeepsOwnAndHiddenServices()
    {
        QByteArray saved;
        {
            WindowFixture fixture(Browser);
            ImportServiceFiles({WriteRuNews()}, 3);
            SetHiddenRows(1, {2});
            fixture.window().close();
            saved = readBytes(TestSettingsLocation().path);
        }
        QVERIFY(saved.contains("[Type3 Service 1]"));
        ClearOwnServices();
        WindowFixture fixture(Browser, saved);
        QCOMPARE(fixture.ui().WWWDrawGrid->rowCount(), 13);
        ShowTenRows(fixture);
        fixture.window().NewsButtonClick(nullptr);
        DrawGrid *grid = fixture.ui().WWWDrawGrid;
        QCOMPARE(grid->rowCount(), CategoryRowCount[3] + 1);
        DoubleClickRow(grid, grid->rowCount() - 1);
        QCOMPARE(Addresses(fixture.starts), QStringList{QStringLiteral("https://lenta.example/")});
    }

    // A service changed in the Services dialog, or replaced by an import of
    // the same name, stays in its section of the settings file: the user's
    // comment and key there stay, only the lines of what changed change.
    void aChangedServiceKeepsTheLinesOfItsSection_data()
    {
        QTest::addColumn<bool>("byImport");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("edited in the dialog")
            << false
            << QByteArray("[Type3 Service 4]\n; from work\nName=Lenta Daily\nIcon=lenta.png\n"
                          "Search=https://lenta.example/search?query={searchTerms}\n"
                          "Encoding=windows-1251\n\n");
        QTest::newRow("replaced by an import of the same name")
            << true
            << QByteArray("[Type3 Service 4]\n; from work\nName=Lenta\nIcon=lenta.png\n"
                          "Search=https://lenta.example/search?query={searchTerms}&p=1\n"
                          "Encoding=windows-1251\n\n");
    }
    void aChangedServiceKeepsTheLinesOfItsSection()
    {
        QFETCH(bool, byImport);
        QFETCH(QByteArray, after);
        const QByteArray section = "[Type3 Service 4]\n; from work\nName=Lenta\nIcon=lenta.png\n"
                                   "Search=https://lenta.example/old?q=%s\n\n";
        QByteArray saved;
        {
            WindowFixture fixture(Browser, section);
            QCOMPARE(OwnServices(3).size(), 1);
            TServicesForm form(3, &fixture.window());
            form.show();
            QListWidget *list = form.ui()->ServiceList;
            list->setCurrentRow(list->count() - 1);
            if (byImport) {
                const auto yes = AnswerServiceQuestions([](const QString &) { return true; });
                QCOMPARE(ImportServiceFilesInto(&form, {WriteRuNews()}, 3).category, 3);
            } else {
                QTimer::singleShot(0, [] {
                    auto *edit = qobject_cast<TServiceForm *>(QApplication::activeModalWidget());
                    if (!edit)
                        return;
                    edit->ui()->NameEdit->setText(u"Lenta Daily"_s);
                    edit->ui()->SearchEdit->setText(
                        u"https://lenta.example/search?query={searchTerms}"_s);
                    edit->ui()->EncodingBox->setCurrentText(u"windows-1251"_s);
                    edit->accept();
                });
                form.EditClick();
            }
            QCOMPARE(OwnServices(3).size(), 1);
            form.close();
            fixture.window().close();
            saved = readBytes(TestSettingsLocation().path);
        }
        QCOMPARE(saved.left(after.size()), after);
        QCOMPARE(saved.count("Service"), 1);
    }

    // An import in the Services dialog reads its files first: one that
    // cannot be read says so, and with nothing read nothing is asked. The
    // question names the services read and the category offered, follows
    // the category the user picks, and is titled for what it does; the
    // first new service is then selected and shown in the list.
    void importReadsFirstThenAsksAndShowsTheNewRow_data()
    {
        QTest::addColumn<QStringList>("names"); // files "<name>.xml"; "missing" is none
        QTest::addColumn<QString>("title");     // empty: nothing is asked
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("askedForNews");
        QTest::addColumn<int>("unreadable");
        QTest::addColumn<QString>("status");
        QTest::newRow("one service")
            << QStringList{u"Tides"_s} << u"Import Service"_s << u"Import \"Tides\" into Pages?"_s
            << u"Import \"Tides\" into News?"_s << 0 << u"Imported \"Tides\" into News."_s;
        QTest::newRow("two services, both named")
            << QStringList{u"Tides"_s, u"Lenta"_s} << u"Import Services"_s
            << u"Import \"Tides\" and \"Lenta\" into Pages?"_s
            << u"Import \"Tides\" and \"Lenta\" into News?"_s << 0
            << u"Imported 2 services into News."_s;
        QTest::newRow("five services: three named, the rest counted")
            << QStringList{u"Tides"_s, u"Lenta"_s, u"Ebb"_s, u"Flow"_s, u"Surge"_s}
            << u"Import Services"_s
            << u"Import \"Tides\", \"Lenta\", \"Ebb\" and 2 more into Pages?"_s
            << u"Import \"Tides\", \"Lenta\", \"Ebb\" and 2 more into News?"_s << 0
            << u"Imported 5 services into News."_s;
        QTest::newRow("a file that cannot be read: its message, and no question")
            << QStringList{u"missing"_s} << QString() << QString() << QString() << 1 << QString();
        QTest::newRow("one read, one not: the message, then the question for the one read")
            << QStringList{u"missing"_s, u"Tides"_s} << u"Import Service"_s
            << u"Import \"Tides\" into Pages?"_s << u"Import \"Tides\" into News?"_s << 1
            << u"Imported \"Tides\" into News."_s;
    }
    void importReadsFirstThenAsksAndShowsTheNewRow()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, title);
        QFETCH(QString, asked);
        QFETCH(QString, askedForNews);
        QFETCH(int, unreadable);
        QFETCH(QString, status);
        QTemporaryDir dir;
        QStringList files;
        for (const QString &name : names) {
            files << dir.filePath(name + u".xml"_s);
            if (name != u"missing"_s)
                writeBytes(files.last(), Engine(name.toUtf8()));
        }
        WindowFixture fixture(Browser);
        // More News services than the list shows at once: the new one is
        // below them.
        QList<OwnService> news;
        for (int i = 0; i < 30; ++i) {
            OwnService s;
            s.name = u"News %1"_s.arg(i);
            s.homePage = u"https://n%1.example/"_s.arg(i);
            news << s;
        }
        SetOwnServices(3, news);
        TServicesForm form(1, &fixture.window());
        form.show();

        bool questioned = false;
        QString shownTitle;
        QString shownText;
        QString textForNews;
        QTimer answer;
        answer.setSingleShot(true);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *question = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!question)
                return;
            questioned = true;
            shownTitle = question->windowTitle();
            shownText = question->labelText();
            question->setTextValue(u"News"_s);
            textForNews = question->labelText();
            question->accept();
        });
        answer.start(0);
        form.ImportFiles(files);

        QCOMPARE(questioned, !title.isEmpty());
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownText, asked);
        QCOMPARE(textForNews, askedForNews);
        QCOMPARE(fixture.errors.size(), unreadable);
        if (unreadable)
            QCOMPARE(fixture.errors.first(),
                     QDir::toNativeSeparators(files.first()) + u": The file does not exist."_s);
        QCOMPARE(form.status(), status);
        QListWidget *list = form.ui()->ServiceList;
        if (title.isEmpty()) {
            QCOMPARE(form.category(), 1);
            QCOMPARE(OwnServices(3).size(), 30);
            return;
        }
        QCOMPARE(form.category(), 3);
        QCOMPARE(OwnServices(3).size(), 30 + names.size() - unreadable);
        QVERIFY(list->currentItem());
        QCOMPARE(list->currentItem()->text(), names[unreadable]);
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->currentItem())));
    }

    // Export says which service went into which file.
    void exportSaysWhatItWrote_data()
    {
        QTest::addColumn<QStringList>("names"); // "Home" has a home page only
        QTest::addColumn<QString>("status");    // %1: the folder
        QTest::addColumn<int>("refused");
        QTest::newRow("one service: its name and its file")
            << QStringList{u"Tides"_s} << u"Exported \"Tides\" as %1/Tides.xml."_s << 0;
        QTest::newRow("several: each name with its file")
            << QStringList{u"Tides"_s, u"Home"_s, u"Lenta"_s}
            << u"Exported 2 services into %1: \"Tides\" as Tides.xml, \"Lenta\" as Lenta.xml."_s
            << 1;
        QTest::newRow("none that can be exported")
            << QStringList{u"Home"_s} << u"Nothing was exported."_s << 1;
    }
    void exportSaysWhatItWrote()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, status);
        QFETCH(int, refused);
        QList<OwnService> services;
        for (const QString &name : names) {
            OwnService s;
            s.name = name;
            s.homePage = u"https://%1.example/"_s.arg(name.toLower());
            if (name != u"Home"_s)
                s.searchAddress = s.homePage + u"?q={searchTerms}"_s;
            services << s;
        }
        WindowFixture fixture(Browser);
        SetOwnServices(6, services);
        TServicesForm form(6, &fixture.window());
        QTemporaryDir dir;
        form.ExportInto(services, dir.path());
        QCOMPARE(form.status(), status.contains(u"%1"_s)
                                    ? status.arg(QDir::toNativeSeparators(dir.path()))
                                    : status);
        QCOMPARE(fixture.errors.size(), refused);
        for (const QString &name : names)
            QCOMPARE(QFile::exists(dir.filePath(name + u".xml"_s)), name != u"Home"_s);
    }

    void filesDroppedOnTheWindowAreImportedIntoTheCategoryChosen()
    {
        WindowFixture fixture(Browser);
        int offered = 0;
        const auto answer = AnswerImportCategory([&](int current) {
            offered = current;
            return 5;
        });
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(WriteRuNews())});
        // A drop goes where the drag entered.
        const auto dropOnWindow = [&] {
            QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&fixture.window(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&fixture.window(), &drop);
        };
        dropOnWindow();
        QTRY_COMPARE(fixture.window().CurrentType, 5);
        QCOMPARE(offered, 1);
        QCOMPARE(OwnServices(5).size(), 1);
        QCOMPARE(fixture.ui().WWWDrawGrid->rowCount(), CategoryRowCount[5] + 1);

        // The same file again: the user is asked, says no, nothing changes
        // and the message box says so.
        const auto no = AnswerServiceQuestions([](const QString &) { return false; });
        dropOnWindow();
        QTRY_COMPARE(fixture.errors.size(), 1);
        QVERIFY(fixture.errors.first().endsWith(
            QLatin1String("\"Lenta\" is already there; left as it was.")));
        QCOMPARE(OwnServices(5).size(), 1);
    }

    void serviceFieldsAreCheckedAsTyped()
    {
        TServiceForm form;
        form.show();
        Ui::TServiceForm &f = *form.ui();
        QVERIFY(!form.acceptable());
        QTest::keyClicks(f.NameEdit, QStringLiteral("Mine"));
        QTest::keyClicks(f.SearchEdit, QStringLiteral("javascript:go(%s)"));
        // A message waits while the field is typed in, and shows once it is left.
        QCOMPARE(form.message(), QString());
        Q_EMIT f.SearchEdit->editingFinished();
        QCOMPARE(form.message(),
                 QStringLiteral("The search address must begin with http:// or https://."));
        QVERIFY(!form.acceptable());
        f.SearchEdit->clear();
        QTest::keyClicks(f.SearchEdit, QStringLiteral("https://m.example/find"));
        Q_EMIT f.SearchEdit->editingFinished();
        QVERIFY(form.acceptable());
        QVERIFY(form.message().contains(QLatin1String("kept as the home page only")));
        QTest::keyClicks(f.SearchEdit, QStringLiteral("?q=%s"));
        Q_EMIT f.SearchEdit->editingFinished();
        QVERIFY(form.acceptable());
        QCOMPARE(form.message(), QString());
        f.EncodingBox->setCurrentText(QStringLiteral("martian"));
        QCOMPARE(form.message(), QStringLiteral("The encoding \"martian\" is not known."));
        f.EncodingBox->setCurrentText(QStringLiteral("GBK"));
        const QString notAPicture = m_dir.filePath(QStringLiteral("picture.png"));
        writeBytes(notAPicture, "not a picture");
        f.PictureEdit->setText(notAPicture);
        QVERIFY(!form.acceptable());
        QVERIFY(form.message().startsWith(QLatin1String("The picture cannot be read: ")));
        f.PictureEdit->clear();
        QVERIFY(form.acceptable());
        OwnService expected;
        expected.name = QStringLiteral("Mine");
        expected.homePage = QStringLiteral("https://m.example/");
        expected.searchAddress = QStringLiteral("https://m.example/find?q=%s");
        expected.encoding = QStringLiteral("GBK");
        QCOMPARE(form.service(), expected);
    }

    // The Shortcut field is checked as the others are: its message says
    // what is wrong and describes the field to a screen reader.
    void shortcutFieldIsChecked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("none") << QString() << QString() << QStringList();
        QTest::newRow("one") << u"mi"_s << QString() << QStringList{u"mi"_s};
        QTest::newRow("several, blanks and the same one twice")
            << u" mi, m2 ,MI,"_s << QString() << QStringList{u"mi"_s, u"m2"_s};
        QTest::newRow("a blank inside")
            << u"m i"_s << u"The shortcut \"m i\" may contain only letters and digits."_s
            << QStringList();
        QTest::newRow("a bang") << u"!m"_s
                                << u"The shortcut \"!m\" may contain only letters and digits."_s
                                << QStringList();
        QTest::newRow("another category's service has it")
            << u"x, WP"_s << u"The shortcut \"WP\" is already used by Wikipedia (Pages)."_s
            << QStringList();
        QTest::newRow("the service edited has it already")
            << u"tt"_s << QString() << QStringList{u"tt"_s};
    }
    void shortcutFieldIsChecked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QStringList, kept);
        OwnService wikipedia;
        wikipedia.name = u"Wikipedia"_s;
        wikipedia.searchAddress = u"https://en.wikipedia.org/w/index.php?search=%s"_s;
        wikipedia.shortcuts = QStringList{u"wp"_s};
        OwnService tides;
        tides.name = u"Tide Tables"_s;
        tides.searchAddress = u"https://tides.example/find?q=%s"_s;
        tides.shortcuts = QStringList{u"tt"_s};
        SetOwnServices(1, {CompletedService(wikipedia)});
        SetOwnServices(3, {CompletedService(tides)});
        TServiceForm form;
        form.setShortcuts(ShortcutTable::OfOwnServices(), 3, 0);
        form.setService(OwnServices(3)[0]);
        form.show();
        Ui::TServiceForm &f = *form.ui();
        QCOMPARE(f.ShortcutLabel->buddy(), static_cast<QWidget *>(f.ShortcutEdit));
        f.ShortcutEdit->clear();
        QTest::keyClicks(f.ShortcutEdit, typed);
        // Left, as the user tabs on.
        Q_EMIT f.ShortcutEdit->editingFinished();
        QCOMPARE(form.message(), message);
        QCOMPARE(form.acceptable(), message.isEmpty());
        QCOMPARE(f.ShortcutEdit->accessibleDescription(), message);
        QCOMPARE(f.NameEdit->accessibleDescription(), QString());
        if (message.isEmpty())
            QCOMPARE(form.service().shortcuts, kept);
    }

    // An own service's shortcuts show greyed after its name, and are read out
    // with it; a row without shortcuts is drawn as before.
    void ownRowsShowTheirShortcuts()
    {
        OwnService mine;
        mine.name = u"Tide Tables"_s;
        mine.homePage = u"https://tides.example/"_s;
        mine.searchAddress = u"https://tides.example/find?q=%s"_s;
        SetOwnServices(3, {mine});
        const auto drawnRow = [] {
            TServicesForm form(3);
            form.resize(600, 400);
            form.show();
            QListWidget *list = form.ui()->ServiceList;
            QListWidgetItem *own = list->item(list->count() - 1);
            list->setCurrentRow(0);
            list->scrollToItem(own);
            const QImage image = list->viewport()->grab(list->visualItemRect(own)).toImage();
            return std::pair{image, own->data(Qt::AccessibleTextRole).toString()};
        };
        const auto [without, spokenWithout] = drawnRow();
        QCOMPARE(spokenWithout, u"Tide Tables, your own service"_s);
        mine.shortcuts = QStringList{u"tt"_s, u"tide"_s};
        SetOwnServices(3, {mine});
        const auto [with, spokenWith] = drawnRow();
        QCOMPARE(spokenWith, u"Tide Tables, your own service, shortcut tt, tide"_s);
        QVERIFY(with != without);
        // Only the name's line changes: the address line below stays.
        const int half = without.height() / 2;
        QCOMPARE(with.copy(0, half, with.width(), with.height() - half),
                 without.copy(0, half, without.width(), without.height() - half));
    }

    void everyServiceRowShowsNameAddressLogoAndMarks()
    {
        OwnService mine;
        mine.name = u"Tide Tables"_s;
        mine.homePage = u"https://tides.example/"_s;
        mine.searchAddress = u"https://tides.example/find?q=%s"_s;
        SetOwnServices(3, {mine});
        SetHiddenRows(3, {5});
        TServicesForm form(3);
        form.show();
        QListWidget *list = form.ui()->ServiceList;
        QCOMPARE(list->count(), CategoryRowCount[3] - 1 + 1);
        const QListWidgetItem *yahoo = list->item(0);
        QCOMPARE(yahoo->text(), u"Yahoo! News"_s);
        QCOMPARE(yahoo->data(Qt::AccessibleDescriptionRole).toString(),
                 QLatin1String(HomeTable[3][1]));
        QVERIFY(!yahoo->icon().isNull());
        const QListWidgetItem *bbc = list->item(4);
        QCOMPARE(bbc->data(Qt::AccessibleTextRole).toString(), u"BBC News, hidden"_s);
        const QListWidgetItem *own = list->item(list->count() - 1);
        QCOMPARE(own->text(), u"Tide Tables"_s);
        QCOMPARE(own->data(Qt::AccessibleTextRole).toString(), u"Tide Tables, your own service"_s);
        QCOMPARE(own->data(Qt::AccessibleDescriptionRole).toString(), mine.searchAddress);
        QVERIFY(!own->icon().isNull());
        // Rows of one height, built-in or own, tall enough for two lines.
        const int height = list->visualItemRect(list->item(0)).height();
        QCOMPARE(list->visualItemRect(list->item(list->count() - 1)).height(), height);
        QVERIFY(height >= 2 * list->fontMetrics().height());
    }

    void disabledButtonsSayWhy()
    {
        TServicesForm form(2);
        form.show();
        const Ui::TServicesForm &f = *form.ui();
        f.ServiceList->setCurrentRow(0); // a built-in service
        for (QPushButton *button : {f.EditButton, f.RemoveButton, f.UpButton, f.DownButton,
                                    f.RestoreButton, f.ExportButton}) {
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        }
        QCOMPARE(f.RestoreButton->toolTip(), u"No built-in service of Images is hidden."_s);
        QVERIFY(f.HideButton->isEnabled());
        QCOMPARE(f.HideButton->toolTip(), u"Take the selected service out of the searches."_s);
    }

    // Every button's caption fits it, at the dialog's size.
    void buttonCaptionsFit()
    {
        TServicesForm form(1);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (QPushButton *button : form.findChildren<QPushButton *>()) {
            QString caption = button->text();
            caption.remove(QLatin1Char('&'));
            const int needed = button->fontMetrics().horizontalAdvance(caption);
            QVERIFY2(
                needed + 8 <= button->width(),
                qPrintable(button->objectName() + u" %1 in %2"_s.arg(needed).arg(button->width())));
        }
    }

    void ownServicesMoveUpAndDown()
    {
        WindowFixture fixture(Browser);
        OwnService a;
        a.name = QStringLiteral("A");
        a.homePage = QStringLiteral("https://a.example/");
        OwnService b = a;
        b.name = QStringLiteral("B");
        b.homePage = QStringLiteral("https://b.example/");
        SetOwnServices(6, {a, b});
        TServicesForm form(6, &fixture.window());
        form.show();
        QListWidget *list = form.ui()->ServiceList;
        list->setCurrentRow(list->count() - 1);
        QVERIFY(!form.ui()->DownButton->isEnabled());
        form.ui()->UpButton->click();
        QCOMPARE(OwnServices(6), (QList<OwnService>{b, a}));
        QCOMPARE(list->currentRow(), list->count() - 2);
        // Remove asks first: no keeps the service.
        QString asked;
        {
            const auto no = AnswerServiceQuestions([&](const QString &text) {
                asked = text;
                return false;
            });
            form.ui()->RemoveButton->click();
        }
        QCOMPARE(asked, u"Remove \"B\" from Software?"_s);
        QCOMPARE(OwnServices(6), (QList<OwnService>{b, a}));
        const auto yes = AnswerServiceQuestions([](const QString &) { return true; });
        form.ui()->RemoveButton->click();
        QCOMPARE(OwnServices(6), QList<OwnService>{a});
        QCOMPARE(form.status(), u"Removed \"B\"."_s);
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv);
    PrepareTestApplication();
    TestOwnServicesWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_ownservices_window.moc"
