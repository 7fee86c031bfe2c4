// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keywords/keywordHistory.h"
#include "platform/error.h"
#include "platform/desktop/xdgDirectories.h"
#include "settings/settings.h"
#include "settings/settingsSnapshot.h"
#include "tests/support/ownServiceBuilder.h"
#include "tests/support/fileSizeLimit.h"
#include "tests/support/testFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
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

// The file the worked example leaves, one line a list item.
QList<QByteArray> workedExampleLines()
{
    QList<QByteArray> lines{"[Option]", "Banner=0", "[Type1]", "Search1=weather radar",
                            "Search2=tide tables"};
    for (int n = 3; n <= 9; ++n)
        lines.append("Search" + QByteArray::number(n) + "=");
    lines.append("Default=2");
    lines += emptyTypeSection(2) + emptyTypeSection(3) + emptyTypeSection(4);
    lines += {"[Type5]", "Search1=jazz"};
    for (int n = 2; n <= 9; ++n)
        lines.append("Search" + QByteArray::number(n) + "=");
    lines.append("Default=1");
    lines += emptyTypeSection(6);
    return lines;
}

QByteArray joined(const QList<QByteArray> &lines, const QByteArray &end = "\n")
{
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + end;
    return text;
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
        for (int c = 1; c <= CategoryCount; ++c)
            SetOwnServices(c, {});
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

        const QList<QByteArray> expected = workedExampleLines();
        QCOMPARE(expected.size(), 68);
        QCOMPARE(textLines(path), expected);
        QCOMPARE(readBytes(path), joined(expected));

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

    void completeFileSavedUnchangedKeepsEveryByte_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QList<QByteArray> lines = workedExampleLines();
        QTest::newRow("as the program writes it") << joined(lines);
        QTest::newRow("CRLF line ends") << joined(lines, "\r\n");
        QList<QByteArray> spaced;
        for (const QByteArray &line : lines)
            spaced << "  " + QByteArray(line).replace("=", " =\t") + " ";
        QTest::newRow("blanks around names and values") << joined(spaced);
        QTest::newRow("names in other letter case") << joined(lines).toLower();
        QList<QByteArray> noted;
        for (const QByteArray &line : lines)
            noted << line << (line.startsWith('[') ? "; " + line : QByteArray());
        QTest::newRow("comments and blank lines between") << joined(noted);
        QTest::newRow("quoted values")
            << joined(lines).replace("=weather radar", "=\"weather radar\"");
        QTest::newRow("a Windows-1252 keyword") << joined(lines).replace("=jazz", "=caf\xE9");
        QByteArray utf16("\xFF\xFE");
        for (const QChar c : QString::fromUtf8(joined(lines, "\r\n").replace("jazz", "café")))
            utf16 += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
        QTest::newRow("UTF-16") << utf16;
        QTest::newRow("no line end after the last line") << joined(lines).chopped(1);
    }
    void completeFileSavedUnchangedKeepsEveryByte()
    {
        QFETCH(QByteArray, file);
        const QString path = filePath(u"Search.ini"_s);
        writeBytes(path, file);
        LoadSettingsFrom(path);
        const KeywordState loaded = currentState();
        QCOMPARE(KeywordTable[1][1], u"weather radar"_s);
        SaveSettingsTo(path);
        QCOMPARE(readBytes(path), file);
        ClearKeywordHistory();
        LoadSettingsFrom(path);
        QCOMPARE(currentState(), loaded);
    }

    void oddLinesDuplicatesAndOtherSectionsStay()
    {
        const QByteArray type1("[Type1]\nSearch1=a\ngarbage line\n=blankkey\nSearch1=dup\n");
        const QByteArray mine("[Mine]\nkeyonly\ndup=1\ndup=2\n[Mine]\n");
        loadText(type1 + mine);
        QCOMPARE(KeywordTable[1][1], u"a"_s);
        SaveSettingsTo(filePath(u"Search.ini"_s));
        QByteArray expected = type1;
        for (int n = 2; n <= 9; ++n)
            expected += "Search" + QByteArray::number(n) + "=\n";
        expected += "Default=0\n" + mine + "[Option]\nBanner=1\n";
        for (int c = 2; c <= 6; ++c)
            expected += joined(emptyTypeSection(c));
        QCOMPARE(readBytes(filePath(u"Search.ini"_s)), expected);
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
        QTest::newRow("a name that begins with its full stop is all extension")
            << u"/x/.orvanta"_s << u"/x/.ini"_s;
    }
    void settingsPathFor()
    {
        QFETCH(QString, executable);
        QFETCH(QString, settings);
        QCOMPARE(SettingsPathFor(executable), settings);
    }

    void settingsLocation_data()
    {
        QTest::addColumn<bool>("writableFolder");
        QTest::addColumn<bool>("fileBeside");
        QTest::newRow("a writable folder keeps them beside the program") << true << false;
        QTest::newRow("a read-only folder: the configuration folder") << false << false;
        QTest::newRow("a read-only folder with a file: it is the start") << false << true;
    }
    void settingsLocation()
    {
        QFETCH(bool, writableFolder);
        QFETCH(bool, fileBeside);
        QVERIFY(QDir(m_dir->path()).mkdir(u"prog"_s));
        const QString program = filePath(u"prog/orvanta"_s);
        const QString beside = filePath(u"prog/orvanta.ini"_s);
        const QByteArray seed("; shipped\n[Type1]\nSearch1=seed\n");
        if (fileBeside)
            writeBytes(beside, seed);
        const QString home = filePath(u"home"_s);
        const QString config = home + u"/.config/orvanta/orvanta.ini"_s;
        qunsetenv("XDG_CONFIG_HOME");
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home));
        const QString configHome = XdgDirectoriesFromEnvironment().configHome;
        qputenv("HOME", oldHome);
        // Root writes anywhere; the folder's permission bits decide.
        if (!writableFolder)
            QVERIFY(QFile::setPermissions(filePath(u"prog"_s), QFile::ReadOwner | QFile::ExeOwner |
                                                                   QFile::ReadOther |
                                                                   QFile::ExeOther));

        const SettingsLocation location = SettingsLocationFor(program, configHome);
        QCOMPARE(location.path, writableFolder ? beside : config);
        QCOMPARE(location.startingFile, writableFolder ? QString() : beside);

        // Saved there and read back on the next start.
        LoadSettingsIn(location);
        QCOMPARE(KeywordTable[1][1], fileBeside ? u"seed"_s : QString());
        PushKeyword(1, u"new"_s);
        SaveSettingsIn(location);
        ClearKeywordHistory();
        LoadSettingsIn(location);
        QCOMPARE(KeywordTable[1][1], u"new"_s);
        if (!writableFolder) {
            const QByteArray saved = readBytes(config);
            QVERIFY2(saved.startsWith(fileBeside ? "; shipped\n[Type1]\nSearch1=new\nSearch2=seed\n"
                                                 : "[Option]\nBanner=1\n[Type1]\nSearch1=new\n"),
                     saved.constData());
            // The file beside the program stays as shipped.
            QCOMPARE(readBytes(beside), fileBeside ? seed : QByteArray());
        }
        QVERIFY(QFile::setPermissions(filePath(u"prog"_s),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Two copies run on one file from the same start; each changes something
    // of its own, then they save one after the other. Both changes are in
    // the file, whichever saves first.
    void twoCopiesKeepEachOthersChanges_data()
    {
        QTest::addColumn<bool>("firstSavesFirst");
        QTest::newRow("the first copy saves first") << true;
        QTest::newRow("the second copy saves first") << false;
    }

    void twoCopiesKeepEachOthersChanges()
    {
        QFETCH(bool, firstSavesFirst);
        const QString path = filePath(u"Search.ini"_s);
        writeBytes(path, "[Option]\nBanner=1\n[Type1]\nSearch1=tides\nDefault=1\n");
        SettingsSnapshot first, second;
        BrowserChoice browser;
        LoadSettingsFrom(path, {}, &browser, &first);
        LoadSettingsFrom(path, {}, &browser, &second);

        // Each copy's own change, made on the state both loaded.
        const auto firstChanges = [&] {
            PushKeyword(1, u"storm"_s);
            PushKeyword(3, u"harbour"_s);
        };
        const auto secondChanges = [&] {
            PushKeyword(1, u"surge"_s);
            BannerOn = false;
            SetOwnServices(2, {Service(u"Pictures", u"https://pictures.example/",
                                       u"https://pictures.example/?q={searchTerms}")});
        };
        const auto saveAs = [&](SettingsSnapshot &copy, const std::function<void()> &changes) {
            LoadSettingsFrom(path, {}, &browser); // any state: the copy's is set below
            for (int c = 1; c <= CategoryCount; ++c) {
                for (int n = 1; n <= 9; ++n)
                    KeywordTable[c][n] = copy.keywords[c].slots[n - 1];
                DefaultKeyword[c] = copy.keywords[c].inUse;
                SetOwnServices(c, copy.ownServices[c]);
            }
            BannerOn = copy.banner;
            changes();
            SaveSettingsTo(path, {}, &browser, &copy);
        };
        if (firstSavesFirst) {
            saveAs(first, firstChanges);
            saveAs(second, secondChanges);
        } else {
            saveAs(second, secondChanges);
            saveAs(first, firstChanges);
        }

        ClearKeywordHistory();
        LoadSettingsFrom(path);
        const QString later = firstSavesFirst ? u"surge"_s : u"storm"_s;
        const QString earlier = firstSavesFirst ? u"storm"_s : u"surge"_s;
        QCOMPARE(KeywordTable[1][1], later);
        QCOMPARE(KeywordTable[1][2], earlier);
        QCOMPARE(KeywordTable[1][3], u"tides"_s);
        QCOMPARE(DefaultKeyword[1], 1);
        QCOMPARE(KeywordTable[3][1], u"harbour"_s);
        QCOMPARE(BannerOn, false);
        QCOMPARE(OwnServices(2).size(), 1);
        QCOMPARE(OwnServices(2).first().name, u"Pictures"_s);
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
