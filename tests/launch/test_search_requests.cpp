// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"
#include "keywords/keywordHistory.h"
#include "launch/browser.h"
#include "launch/keywordEncoding.h"
#include "launch/launchRequests.h"
#include "platform/desktop/programStarter.h"
#include "tests/support/recordedStarts.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// A path with a blank. init() wraps it in quotes for BrowserPath, while every test expects the
// recorded program without the quotes.
const QString Program = u"/opt/My Browser/run"_s;

// The raw search template of row n in category c. Tests fill in SEARCH_WORD themselves to predict
// the address.
QString Template(int c, int n)
{
    return QString::fromUtf8(SearchTable[c][n]);
}

// Inclusive at both ends, so Range(1, 3) gives {1, 2, 3}; first > last gives an empty list.
QList<int> Range(int first, int last)
{
    QList<int> rows;
    for (int n = first; n <= last; ++n)
        rows << n;
    return rows;
}

} // namespace

class TestSearchRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void encodeKeyword_data();
    void encodeKeyword();
    void buildSearchParameters_data();
    void buildSearchParameters();
    void visitedRows_data();
    void visitedRows();

    void labelRowOpensEveryHomePageInOrder();
    void searchOfRowsGivesOneAddressArgumentEach();
    void labelRowRequestEqualsRangeRequest();
    void emptySlotInUseStillStarts();
    void slotOutsideOneToNineReadsNoKeyword_data();
    void slotOutsideOneToNineReadsNoKeyword();

private:
    QList<RecordedStart> m_starts;
    // Held in an optional so that init() can install it and cleanup() can remove it before the
    // next test.
    std::optional<ScopedOverride<ProgramStartRecorder>> m_recorder;
};

void TestSearchRequests::init()
{
    // A browser path with a blank and an argument with a blank: what the
    // desktop's associations give for a typical entry.
    BrowserPath = u"\""_s + Program + u"\""_s;
    // One quoted argument with a blank. Every start is expected to begin with it unquoted, as
    // "--flag=a b".
    BrowserArgs = u"\"--flag=a b\""_s;
    m_recorder.emplace(
        RecordProgramStarts([this](const QString &program, const QStringList &arguments) {
            m_starts.append({program, arguments});
        }));
}

void TestSearchRequests::cleanup()
{
    // Recording stops first, so nothing is appended after m_starts is cleared. Keyword history is
    // then cleared, which matters for the tests that write KeywordTable and DefaultKeyword
    // directly.
    m_recorder.reset();
    m_starts.clear();
    ClearKeywordHistory();
    BrowserPath.clear();
    BrowserArgs.clear();
}

void TestSearchRequests::encodeKeyword_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("encoded");

    // A blank becomes "+". Reserved and non-ASCII characters become %XX escapes of their UTF-8
    // bytes. Letters, digits and "-._~" stay as they are, so "SEARCH_WORD" comes through
    // unchanged.
    QTest::newRow("blank becomes plus") << u"tide tables"_s << u"tide+tables"_s;
    QTest::newRow("plus is escaped") << u"c++"_s << u"c%2B%2B"_s;
    QTest::newRow("ampersand is escaped") << u"a&b=c"_s << u"a%26b%3Dc"_s;
    QTest::newRow("hash is escaped") << u"c#"_s << u"c%23"_s;
    QTest::newRow("percent is escaped") << u"100%"_s << u"100%25"_s;
    QTest::newRow("quote and slash are escaped") << u"\"a/b\""_s << u"%22a%2Fb%22"_s;
    QTest::newRow("accented letter as UTF-8 bytes") << u"é"_s << u"%C3%A9"_s;
    QTest::newRow("CJK character as UTF-8 bytes") << u"検"_s << u"%E6%A4%9C"_s;
    QTest::newRow("empty stays empty") << QString() << QString();
    QTest::newRow("placeholder text passes unchanged") << u"SEARCH_WORD"_s << u"SEARCH_WORD"_s;
    QTest::newRow("unreserved marks kept") << u"a-b.c_d~"_s << u"a-b.c_d~"_s;
}

void TestSearchRequests::encodeKeyword()
{
    QFETCH(QString, keyword);
    QFETCH(QString, encoded);
    QCOMPARE(EncodeKeyword(keyword), encoded);
}

void TestSearchRequests::buildSearchParameters_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("request");

    // Only the first SEARCH_WORD is replaced and the second stays literal. The inserted keyword is
    // not searched again, so a keyword that holds the placeholder is inserted once.
    QTest::newRow("first placeholder only is replaced")
        << u"-a http://x.example/?q=SEARCH_WORD&r=SEARCH_WORD"_s << u"k"_s
        << u"-a http://x.example/?q=k&r=SEARCH_WORD"_s;
    QTest::newRow("keyword is encoded")
        << u" http://x.example/?q=SEARCH_WORD&s=1"_s << u"tide tables & c#"_s
        << u" http://x.example/?q=tide+tables+%26+c%23&s=1"_s;
    QTest::newRow("keyword holding the placeholder is inserted once")
        << u" http://x.example/?q=SEARCH_WORD&s=1"_s << u"a SEARCH_WORD"_s
        << u" http://x.example/?q=a+SEARCH_WORD&s=1"_s;
    QTest::newRow("empty keyword still gives a request")
        << u" http://x.example/?q=SEARCH_WORD&s=1"_s << QString() << u" http://x.example/?q=&s=1"_s;
    // The placeholder must match in case; without a match the result is an empty string rather
    // than the parameters unchanged.
    QTest::newRow("placeholder is matched case-sensitively")
        << u" http://x.example/?q=search_word"_s << u"k"_s << QString();
    QTest::newRow("no placeholder gives nothing") << u" http://x.example/"_s << u"k"_s << QString();

    const QString prefix = u" http://x.example/?q=SEARCH_WORD"_s;
    // "&" followed by 999 letters is exactly 1000 characters after the placeholder. That is kept
    // whole; the "LOST" added after it is cut.
    const QString thousand = u"&"_s + QString(999, u'a');
    QTest::newRow("1000 characters after the placeholder kept whole")
        << prefix + thousand << u"k"_s << u" http://x.example/?q=k"_s + thousand;
    QTest::newRow("characters beyond 1000 after the placeholder cut")
        << prefix + thousand + u"LOST"_s << u"k"_s << u" http://x.example/?q=k"_s + thousand;
}

void TestSearchRequests::buildSearchParameters()
{
    QFETCH(QString, parameters);
    QFETCH(QString, keyword);
    QFETCH(QString, request);
    QCOMPARE(BuildSearchParameters(parameters, keyword), request);
}

void TestSearchRequests::visitedRows_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QList<int>>("rows");

    // Top row 0 is the label row and means rows 1 to CategoryRowCount[c] - 1, whatever bottom is.
    // Otherwise top to bottom inclusive, and top above bottom gives no rows.
    QTest::newRow("label row alone means every service")
        << 1 << 0 << 0 << Range(1, CategoryRowCount[1] - 1);
    QTest::newRow("label row with others still means every service")
        << 1 << 0 << 3 << Range(1, CategoryRowCount[1] - 1);
    QTest::newRow("label row of another category")
        << 4 << 0 << 0 << Range(1, CategoryRowCount[4] - 1);
    QTest::newRow("rows 2 to 4 in order") << 1 << 2 << 4 << QList<int>{2, 3, 4};
    QTest::newRow("single row") << 2 << 3 << 3 << QList<int>{3};
    QTest::newRow("top beyond bottom visits none") << 1 << 5 << 4 << QList<int>();
}

void TestSearchRequests::visitedRows()
{
    QFETCH(int, category);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QList<int>, rows);
    QCOMPARE(VisitedRows(category, top, bottom), rows);
}

void TestSearchRequests::labelRowOpensEveryHomePageInOrder()
{
    // The label row of category 1 must give exactly 13 starts, one per row in order. Each has the
    // browser's argument followed by that row's home page.
    OpenHomePages(1, 0, 0);
    QCOMPARE(m_starts.size(), 13);
    for (int n = 1; n <= 13; ++n) {
        const RecordedStart &start = m_starts[n - 1];
        QCOMPARE(start.program, Program);
        QCOMPARE(start.arguments,
                 (QStringList{u"--flag=a b"_s, QString::fromUtf8(HomeTable[1][n])}));
    }
}

void TestSearchRequests::searchOfRowsGivesOneAddressArgumentEach()
{
    PushKeyword(1, u"tide tables"_s);
    // Rows 2 to 4 give three starts, in row order, each with the pushed keyword as "tide+tables".
    RunSearch(1, 2, 4);
    QCOMPARE(m_starts.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString address = Template(1, 2 + i).replace(u"SEARCH_WORD"_s, u"tide+tables"_s);
        QCOMPARE(m_starts[i].program, Program);
        // The browser's own argument, then exactly one address.
        QCOMPARE(m_starts[i].arguments, (QStringList{u"--flag=a b"_s, address}));
        QVERIFY(address.contains(u"tide+tables"_s));
    }
}

// Through the label row the first start is the one for row 1. It must equal what a search of row 1
// alone gives, including the keyword "abc".
void TestSearchRequests::labelRowRequestEqualsRangeRequest()
{
    PushKeyword(1, u"abc"_s);
    RunSearch(1, 0, 0);
    QCOMPARE(m_starts.size(), CategoryRowCount[1] - 1);
    const RecordedStart throughLabel = m_starts.first();
    m_starts.clear();
    RunSearch(1, 1, 1);
    QCOMPARE(m_starts.size(), 1);
    QCOMPARE(m_starts.first().arguments, throughLabel.arguments);
    QVERIFY(throughLabel.arguments.last().contains(u"=abc"_s));
}

void TestSearchRequests::emptySlotInUseStillStarts()
{
    // Only slot 1 holds text while the default slot is 3, which holds nothing here. The search
    // still starts, with the placeholder removed.
    KeywordTable[1][1] = u"older"_s;
    DefaultKeyword[1] = 3;
    RunSearch(1, 1, 1);
    QCOMPARE(m_starts.size(), 1);
    QCOMPARE(m_starts.first().arguments,
             (QStringList{u"--flag=a b"_s, Template(1, 1).remove(u"SEARCH_WORD"_s)}));
}

void TestSearchRequests::slotOutsideOneToNineReadsNoKeyword_data()
{
    QTest::addColumn<int>("slot");
    QTest::newRow("slot 10") << 10;
    QTest::newRow("slot -1") << -1;
    QTest::newRow("slot 0") << 0;
}

void TestSearchRequests::slotOutsideOneToNineReadsNoKeyword()
{
    QFETCH(int, slot);
    // Every text next to the real slots, where an unchecked index would land.
    KeywordTable[1][0] = u"outside"_s;
    KeywordTable[0][9] = u"outside"_s;
    KeywordTable[2][0] = u"outside"_s;
    // Each real slot gets its own text, so a read of any slot, right or wrong, would show in the
    // address.
    for (int n = 1; n <= KeywordSlots; ++n)
        KeywordTable[1][n] = u"slot"_s + QString::number(n);
    // Slots 10, -1 and 0 are each out of range. The expected address for rows 1 and 2 is the
    // template with the placeholder removed, as for an empty keyword.
    DefaultKeyword[1] = slot;
    RunSearch(1, 1, 2);
    QCOMPARE(m_starts.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(m_starts[i].arguments.last(), Template(1, 1 + i).remove(u"SEARCH_WORD"_s));
}

// No application object is created; these functions run without one.
QTEST_APPLESS_MAIN(TestSearchRequests)
#include "test_search_requests.moc"
