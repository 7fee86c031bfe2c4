#include "keywords/keywordHistory.h"
#include "platform/desktop/error.h"
#include "settings/settings.h"
#include "tests/support/fileSizeLimit.h"
#include "tests/support/testFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// A "Type" section whose slots are all empty and that has no keyword in use.
QList<QByteArray> emptyTypeSection(int c)
{
    QList<QByteArray> lines{"[Type" + QByteArray::number(c) + "]"};
    for (int n = 1; n <= 9; ++n)
        lines.append("Search" + QByteArray::number(n) + "=");
    lines.append("Default=0");
    return lines;
}

struct KeywordState {
    QList<QString> slots;
    QList<int> defaults;
    bool operator==(const KeywordState &) const = default;
};

KeywordState currentState()
{
    KeywordState state;
    for (int c = 0; c <= CategoryCount; ++c) {
        for (int n = 0; n <= 9; ++n)
            state.slots.append(KeywordTable[c][n]);
        state.defaults.append(DefaultKeyword[c]);
    }
    return state;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString filePath(const QString &name) const { return m_dir->filePath(name); }

    // Loads a file holding the given text.
    void loadText(const QByteArray &text)
    {
        const QString path = filePath(u"Search.ini"_s);
        writeBytes(path, text);
        LoadSettingsFrom(path);
    }

private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        ClearKeywordHistory();
        BannerOn = true;
    }

    void workedExampleIsSavedAndLoadedBack()
    {
        KeywordTable[1][1] = u"weather radar"_s;
        KeywordTable[1][2] = u"tide tables"_s;
        DefaultKeyword[1] = 2;
        KeywordTable[5][1] = u"jazz"_s;
        DefaultKeyword[5] = 1;
        BannerOn = false;
        const KeywordState saved = currentState();
        const QString path = filePath(u"Search.ini"_s);
        SaveSettingsTo(path);

        QList<QByteArray> expected{"[Option]", "Banner=0", "[Type1]", "Search1=weather radar",
                                   "Search2=tide tables"};
        for (int n = 3; n <= 9; ++n)
            expected.append("Search" + QByteArray::number(n) + "=");
        expected.append("Default=2");
        expected += emptyTypeSection(2) + emptyTypeSection(3) + emptyTypeSection(4);
        expected += {"[Type5]", "Search1=jazz"};
        for (int n = 2; n <= 9; ++n)
            expected.append("Search" + QByteArray::number(n) + "=");
        expected.append("Default=1");
        expected += emptyTypeSection(6);
        QCOMPARE(expected.size(), 68);
        QCOMPARE(textLines(path), expected);

        ClearKeywordHistory();
        BannerOn = true;
        LoadSettingsFrom(path);
        QCOMPARE(currentState(), saved);
        QCOMPARE(BannerOn, false);
    }

    void missingFileGivesDefaults()
    {
        KeywordTable[2][3] = u"stale"_s;
        DefaultKeyword[2] = 3;
        BannerOn = false;
        LoadSettingsFrom(filePath(u"none/Search.ini"_s));
        for (int c = 1; c <= CategoryCount; ++c) {
            for (int n = 1; n <= 9; ++n)
                QCOMPARE(KeywordTable[c][n], QString());
            QCOMPARE(DefaultKeyword[c], 0);
        }
        QCOMPARE(BannerOn, true);
        QVERIFY(!QFileInfo::exists(filePath(u"none"_s)));
    }

    void partialFileFillsOnlyWhatItHolds()
    {
        KeywordTable[1][1] = u"stale"_s;
        DefaultKeyword[1] = 1;
        BannerOn = false;
        loadText("[Type3]\nSearch4=elections\nDefault=4\n");
        for (int c = 1; c <= CategoryCount; ++c) {
            for (int n = 1; n <= 9; ++n)
                QCOMPARE(KeywordTable[c][n], c == 3 && n == 4 ? u"elections"_s : QString());
            QCOMPARE(DefaultKeyword[c], c == 3 ? 4 : 0);
        }
        QCOMPARE(BannerOn, true);
    }

    void bannerValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0 hides the banner") << QByteArray("0") << false;
        QTest::newRow("1 shows it") << QByteArray("1") << true;
        QTest::newRow("any other number shows it") << QByteArray("7") << true;
        QTest::newRow("no number shows it") << QByteArray("abc") << true;
        QTest::newRow("hexadecimal zero hides it") << QByteArray("$0") << false;
    }
    void bannerValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, shown);
        BannerOn = !shown;
        loadText("[Option]\nBanner=" + value + "\n");
        QCOMPARE(BannerOn, shown);
    }

    void defaultValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("slot");
        QTest::newRow("letters give 0") << QByteArray("abc") << 0;
        QTest::newRow("0x hexadecimal") << QByteArray("0x3") << 3;
        QTest::newRow("$ hexadecimal") << QByteArray("$3") << 3;
        QTest::newRow("number followed by text gives 0") << QByteArray("3x") << 0;
        QTest::newRow("out of range is taken as read") << QByteArray("12") << 12;
        QTest::newRow("negative is taken as read") << QByteArray("-1") << -1;
    }
    void defaultValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, slot);
        DefaultKeyword[2] = 5;
        loadText("[Type2]\nDefault=" + value + "\n");
        QCOMPARE(DefaultKeyword[2], slot);
    }

    void keywordsAreWrittenExactly()
    {
        KeywordTable[4][9] = u"  a=b \"c\" "_s;
        const QString path = filePath(u"Search.ini"_s);
        SaveSettingsTo(path);
        ClearKeywordHistory();
        LoadSettingsFrom(path);
        QCOMPARE(KeywordTable[4][9], u"  a=b \"c\" "_s);
    }

    void unknownSectionsAndKeysStay()
    {
        const QString path = filePath(u"Search.ini"_s);
        writeBytes(path, "[Window]\nLeft=10\n[Type1]\nColour=red\nSearch1=old\n");
        KeywordTable[1][1] = u"new"_s;
        SaveSettingsTo(path);
        const QList<QByteArray> lines = textLines(path);
        QCOMPARE(lines.mid(0, 5), QList<QByteArray>({"[Window]", "Left=10", "[Type1]", "Colour=red",
                                                     "Search1=new"}));
        // Ours: seven section lines and 61 keys; theirs: three lines.
        QCOMPARE(lines.size(), 7 + 61 + 3);
    }

    void settingsPathFor_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("settings");
        QTest::newRow("extension replaced") << u"/x/Search.exe"_s << u"/x/Search.ini"_s;
        QTest::newRow("no extension: appended") << u"/opt/orvanta"_s << u"/opt/orvanta.ini"_s;
        QTest::newRow("a dot in a folder name does not count")
            << u"/opt/a.b/orvanta"_s << u"/opt/a.b/orvanta.ini"_s;
        QTest::newRow("only the last extension is replaced")
            << u"/x/orvanta.tar.gz"_s << u"/x/orvanta.tar.ini"_s;
        QTest::newRow("a name in the current folder") << u"orvanta.bin"_s << u"orvanta.ini"_s;
    }
    void settingsPathFor()
    {
        QFETCH(QString, executable);
        QFETCH(QString, settings);
        QCOMPARE(SettingsPathFor(executable), settings);
    }

    void failedSaveChangesNothing()
    {
        const QString path = filePath(u"Search.ini"_s);
        const QByteArray old("[Option]\nBanner=1\n");
        writeBytes(path, old);
        KeywordTable[3][1] = u"elections"_s;
        DefaultKeyword[3] = 1;
        BannerOn = false;
        const KeywordState before = currentState();
        try {
            const FileSizeLimit diskFull(old.size() + 10);
            SaveSettingsTo(path);
            QFAIL("SaveSettingsTo did not fail");
        } catch (const AppError &error) {
            QCOMPARE(error.message(), u"Unable to write to "_s + path);
        }
        QCOMPARE(readBytes(path), old);
        QCOMPARE(currentState(), before);
        QCOMPARE(BannerOn, false);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
