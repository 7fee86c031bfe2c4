// Requests from the command line, given at start or handed over by a later
// start: each part does what its control does.
#include "tests/support/testFiles.h"
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"

#include "app/application.h"
#include "catalogue/catalogue.h"
#include "catalogue/ownServices.h"
#include "commandline/commandLine.h"
#include "commandline/requestMessage.h"
#include "keywords/keywordHistory.h"
#include "platform/desktop/requestChannel.h"
#include "settings/settings.h"

#include <QTemporaryDir>
#include <QTest>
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
};

void TestRequests::requestDoesWhatTheControlsDo_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<CommandLineRequest>("request");

    const QByteArray newsKeyword = "[Type3]\nSearch1=tide tables\nDefault=1\n";
    QTest::newRow("category, keyword and search: News button, New Keyword, double click on "
                  "row 0")
        << QByteArray() << CommandLineRequest{u"storm surge"_s, 3, true, false};
    QTest::newRow("keyword alone enters the shown category's history, searches nothing")
        << QByteArray() << CommandLineRequest{u"tide & \"tables\""_s, 0, false, false};
    QTest::newRow("search without a keyword uses the keyword in use")
        << newsKeyword << CommandLineRequest{QString(), 3, true, false};
    QTest::newRow("search with no keyword in use opens the home pages")
        << QByteArray() << CommandLineRequest{QString(), 6, true, false};
    QTest::newRow("category alone switches as its button does")
        << newsKeyword << CommandLineRequest{QString(), 3, false, true};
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

    window.ActOnRequest(CommandLineRequest{QString(), 0, false, true});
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
        EncodeRequest(CommandLineRequest{QString(4096, u'x'), 3, true, false}) +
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

    window.ActOnRequest(CommandLineRequest{QString(), 3, false, false, {file}});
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

QTEST_MAIN(TestRequests)
#include "test_requests.moc"
