// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Requests from the command line, given at start or handed over by a later
// start: each part does what its control does.
#include "tests/support/testFiles.h"
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"

#include "about/abouForm.h"
#include "app/application.h"
#include "catalogue/catalogue.h"
#include "catalogue/ownServices.h"
#include "commandline/commandLine.h"
#include "commandline/requestMessage.h"
#include "keywords/keywordHistory.h"
#include "keywords/newKeyword.h"
#include "platform/desktop/requestChannel.h"
#include "servicefiles/serviceQuestions.h"
#include "servicefiles/servicesForm.h"
#include "settings/settings.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

const QString Browser = u"\"/opt/Web Browser/browser\" --new-window"_s;

// What a person sees and what left the program.
struct Outcome {
    int category = 0;
    QString slogan;
    QStringList searchesMenu; // captions of s1..s9, then the checked one's slot
    QList<RecordedStart> starts;
    bool operator==(const Outcome &) const = default;
};

Outcome OutcomeOf(const WindowFixture &fixture)
{
    Outcome outcome{
        fixture.window().CurrentType, fixture.ui().SysPanel->text(), {}, fixture.starts};
    const Ui::TOVForm &f = fixture.ui();
    for (QAction *item : {f.s1, f.s2, f.s3, f.s4, f.s5, f.s6, f.s7, f.s8, f.s9})
        outcome.searchesMenu << item->text() + (item->isChecked() ? u" (checked)"_s : QString());
    return outcome;
}

} // namespace

class TestRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PrepareTestApplication(); }
    void requestDoesWhatTheControlsDo_data();
    void requestDoesWhatTheControlsDo();
    void showBringsTheWindowBackFromTheTray();
    void importGoesIntoTheCategoryGivenWithoutAsking();
    void handedOverGarbageIsIgnoredAndTheProgramGoesOn();
    void requestWaitsBehindADialog_data();
    void requestWaitsBehindADialog();
    void importQuestionsComeOneAtATime();
    void whatWaitsIsBounded();
};

void TestRequests::requestDoesWhatTheControlsDo_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<CommandLineRequest>("request");

    const QByteArray newsKeyword = "[Type3]\nSearch1=tide tables\nDefault=1\n";
    QTest::newRow("category, keyword and search: News button, New Keyword, double click on "
                  "row 0")
        << QByteArray()
        << CommandLineRequest{.keyword = u"storm surge"_s, .category = 3, .search = true};
    QTest::newRow("keyword alone enters the shown category's history, searches nothing")
        << QByteArray() << CommandLineRequest{.keyword = u"tide & \"tables\""_s};
    QTest::newRow("search without a keyword uses the keyword in use")
        << newsKeyword << CommandLineRequest{.category = 3, .search = true};
    QTest::newRow("search with no keyword in use opens the home pages")
        << QByteArray() << CommandLineRequest{.category = 6, .search = true};
    QTest::newRow("category alone switches as its button does")
        << newsKeyword << CommandLineRequest{.category = 3, .show = true};
}

void TestRequests::requestDoesWhatTheControlsDo()
{
    QFETCH(QByteArray, settings);
    QFETCH(CommandLineRequest, request);

    Outcome byRequest;
    {
        WindowFixture fixture(Browser, settings);
        fixture.window().ActOnRequest(request);
        byRequest = OutcomeOf(fixture);
    }
    Outcome byControls;
    {
        WindowFixture fixture(Browser, settings);
        const Ui::TOVForm &f = fixture.ui();
        if (request.category != 0) {
            QToolButton *const buttons[] = {f.WWWButton,     f.ImagesButton, f.NewsButton,
                                            f.PeoplesButton, f.MP3Button,    f.SoftButton};
            QTest::mouseClick(buttons[request.category - 1], Qt::LeftButton);
        }
        if (!request.keyword.isEmpty()) {
            fixture.answerNextKeywordDialog(request.keyword);
            f.NewKeyword1->trigger();
        }
        if (request.search)
            DoubleClickRow(f.WWWDrawGrid, 0);
        byControls = OutcomeOf(fixture);
    }
    QCOMPARE(byRequest.category, byControls.category);
    QCOMPARE(byRequest.slogan, byControls.slogan);
    QCOMPARE(byRequest.searchesMenu, byControls.searchesMenu);
    QCOMPARE(byRequest.starts, byControls.starts);
    // The rows fail to say anything when nothing happened at all.
    QCOMPARE(byRequest.starts.isEmpty(), !request.search);
    if (request.search)
        QCOMPARE(byRequest.starts.size(), CategoryRowCount[byRequest.category] - 1);
}

void TestRequests::showBringsTheWindowBackFromTheTray()
{
    WindowFixture fixture(Browser);
    TOVForm &window = fixture.window();
    // Where there is a tray, minimising hides the window.
    window.showMinimized();
    window.hide();
    QVERIFY(!window.isVisible());

    window.ActOnRequest(CommandLineRequest{.show = true});
    QVERIFY(window.isVisible());
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    QCOMPARE(window.CurrentType, 1);
    QVERIFY(fixture.starts.isEmpty());
}

void TestRequests::handedOverGarbageIsIgnoredAndTheProgramGoesOn()
{
    QTemporaryDir runtime;
    QVERIFY(QFile::setPermissions(runtime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString socket = RequestChannelPath(u"/opt/orvanta/orvanta.ini"_s);
    const ChannelClaim claim = ClaimRequestChannel(socket, QByteArray("first"));
    QCOMPARE(claim.result, ChannelClaim::Result::Listening);

    WindowFixture fixture(Browser);
    RequestServer server(claim.listening, socket, MaxRequestBytes, ActOnHandedOverRequest);
    const QByteArray garbage[] = {
        "\x00\xff\xfe garbage",
        R"({"category":3,"keyword":"a\n[Option]\nBanner=0","search":true})",
        R"({"category":3,"search":true,"format":"c:"})",
        EncodeRequest(
            CommandLineRequest{.keyword = QString(4096, u'x'), .category = 3, .search = true}) +
            QByteArray(MaxRequestBytes, ' '),
    };
    for (const QByteArray &bytes : garbage)
        QCOMPARE(ClaimRequestChannel(socket, bytes).result, ChannelClaim::Result::HandedOver);
    // A request after them is acted on: by then the others have been read.
    QCOMPARE(ClaimRequestChannel(socket, EncodeRequest({u"storm surge"_s, 2, false, false})).result,
             ChannelClaim::Result::HandedOver);
    QTRY_COMPARE(fixture.window().CurrentType, 2);
    QCOMPARE(KeywordTable[2][1], u"storm surge"_s);
    for (int c : {1, 3, 4, 5, 6})
        QCOMPARE(KeywordTable[c][1], QString());
    QVERIFY(fixture.starts.isEmpty());
    QVERIFY(BannerOn);
    QVERIFY(fixture.errors.isEmpty());
    qunsetenv("XDG_RUNTIME_DIR");
}

void TestRequests::importGoesIntoTheCategoryGivenWithoutAsking()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(u"tides.xml"_s);
    writeBytes(file, "<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\">"
                     "<ShortName>Tides</ShortName>"
                     "<Url type=\"text/html\" template=\"https://tides.example/?q={searchTerms}\"/>"
                     "</OpenSearchDescription>");
    WindowFixture fixture(Browser);
    TOVForm &window = fixture.window();
    window.resize(542, 700);

    window.ActOnRequest(CommandLineRequest{.category = 3, .importFiles = {file}});
    QCOMPARE(window.CurrentType, 3);
    const int last = CategoryRowCount[3];
    QCOMPARE(fixture.ui().WWWDrawGrid->rowCount(), last + 1);
    QCOMPARE(fixture.errors, QStringList());
    // No keyword in use: the new row opens its home page, the site's root.
    DoubleClickRow(fixture.ui().WWWDrawGrid, last);
    QCOMPARE(fixture.starts.size(), 1);
    QCOMPARE(fixture.starts.first().arguments.last(), u"https://tides.example/"_s);
    ClearOwnServices();
}

void TestRequests::requestWaitsBehindADialog_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("New Keyword") << u"keyword"_s;
    QTest::newRow("the Services dialog") << u"services"_s;
    QTest::newRow("the About box") << u"about"_s;
    QTest::newRow("the About box, opened from the tray") << u"about from the tray"_s;
    QTest::newRow("an import's question") << u"question"_s;
}

// A request handed over while a modal dialog is open waits, and the window
// comes to the front; once the dialog closes, the request is acted on. What
// was typed into the dialog goes where the dialog was opened.
void TestRequests::requestWaitsBehindADialog()
{
    QFETCH(QString, dialog);
    WindowFixture fixture(Browser);
    TOVForm &window = fixture.window();
    const Ui::TOVForm &f = fixture.ui();
    QTemporaryDir dir;
    const QString file = dir.filePath(u"tides.xml"_s);
    writeBytes(file, "<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\">"
                     "<ShortName>Tides</ShortName>"
                     "<Url type=\"text/html\" template=\"https://tides.example/?q={searchTerms}\"/>"
                     "</OpenSearchDescription>");
    if (dialog == u"about from the tray"_s) {
        window.showMinimized();
        window.hide();
    }

    struct UnderTheDialog {
        bool dialogOpen = false;
        int category = 0;
        qsizetype starts = -1;
        bool windowShown = false;
    } under;
    QTimer::singleShot(100, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        under.dialogOpen = modal != nullptr;
        ActOnHandedOverRequest(EncodeRequest({u"storm surge"_s, 3, true, false}));
        // Long enough for a request that is not held to be acted on.
        QTimer::singleShot(300, [&, modal] {
            under.category = window.CurrentType;
            under.starts = fixture.starts.size();
            under.windowShown = window.isVisible();
            if (!modal)
                return;
            if (dialog == u"keyword"_s) {
                QTest::keyClicks(NewKeywordForm->NewKeyword(), u"tide tables"_s);
                QTest::keyClick(NewKeywordForm->NewKeyword(), Qt::Key_Return);
            } else {
                // As the window's close button does (the About box has no
                // cancel key).
                modal->close();
            }
        });
    });
    // Each dialog as the user opens it; its loop runs until it is closed.
    if (dialog == u"keyword"_s)
        f.NewKeyword1->trigger();
    else if (dialog == u"services"_s)
        window.Services1Click(nullptr);
    else if (dialog.startsWith(u"about"_s))
        window.About1Click(nullptr);
    else
        window.ActOnRequest(CommandLineRequest{.importFiles = {file}});

    QVERIFY(under.dialogOpen);
    QCOMPARE(under.category, 1);
    QCOMPARE(under.starts, 0);
    QVERIFY(under.windowShown);
    // Then the request, as it would have been without the dialog.
    QTRY_COMPARE(fixture.starts.size(), CategoryRowCount[3] - 1);
    QCOMPARE(window.CurrentType, 3);
    QCOMPARE(KeywordTable[3][1], u"storm surge"_s);
    QCOMPARE(KeywordTable[3][2], QString());
    QCOMPARE(KeywordTable[1][1], dialog == u"keyword"_s ? u"tide tables"_s : QString());
    QVERIFY(OwnServices(3).isEmpty());
    QVERIFY(fixture.errors.isEmpty());
}

// Imports without a category, handed over by a script one start at a time
// while the first one's question is open: no question opens inside another;
// the files that waited are asked about once, together.
void TestRequests::importQuestionsComeOneAtATime()
{
    WindowFixture fixture(Browser);
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 30; ++i) {
        files << dir.filePath(u"engine%1.xml"_s.arg(i));
        writeBytes(
            files.last(),
            "<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\">"
            "<ShortName>Engine " +
                QByteArray::number(i) + "</ShortName><Url type=\"text/html\" template=\"https://e" +
                QByteArray::number(i) + ".example/?q={searchTerms}\"/></OpenSearchDescription>");
    }
    constexpr int Flood = 3000;
    int open = 0;
    int deepest = 0;
    int asked = 0;
    const auto answer = AnswerImportCategory([&](int) {
        ++open;
        ++asked;
        deepest = std::max(deepest, open);
        if (asked == 1) {
            // While the first question is open, as a question's own loop
            // would take them.
            for (int i = 0; i < Flood; ++i)
                ActOnHandedOverRequest(
                    EncodeRequest(CommandLineRequest{.importFiles = {files[i % 30]}}));
            QTest::qWait(200);
        }
        --open;
        return asked == 1 ? 3 : 4;
    });
    ActOnHandedOverRequest(EncodeRequest(CommandLineRequest{.importFiles = {files[0]}}));
    QTRY_COMPARE(asked, 2);
    QTRY_COMPARE(OwnServices(4).size(), 30);
    QCOMPARE(deepest, 1);
    QCOMPARE(OwnServices(3).size(), 1);
    QCOMPARE(fixture.window().CurrentType, 4);
    QTest::qWait(100);
    QCOMPARE(asked, 2);
    QCOMPARE(fixture.errors, QStringList());
    ClearOwnServices();
}

// Requests that wait are bounded: once they fill their room, the program
// stops taking more from the socket until there is room again.
void TestRequests::whatWaitsIsBounded()
{
    WindowFixture fixture(Browser);
    TOVForm &window = fixture.window();
    QSignalSpy room(&window, &TOVForm::roomForRequests);
    int received = 0;
    QTimer::singleShot(100, [&] {
        // Keywords of 4000 characters, each a request of its own.
        while (window.RoomForRequests() && received < 10000) {
            window.ReceiveRequest(
                {QString(4000, u'k') + QString::number(received), 2, false, false});
            ++received;
        }
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    });
    window.About1Click(nullptr);
    QVERIFY(received > 100);
    QVERIFY(received < 1000);
    QTRY_COMPARE(room.size(), 1);
    QTRY_COMPARE(window.WaitingRequestCount(), 0);
    QCOMPARE(window.CurrentType, 2);
    QCOMPARE(KeywordTable[2][1], QString(4000, u'k') + QString::number(received - 1));
}

QTEST_MAIN(TestRequests)
#include "test_requests.moc"
