// Settings files nobody should write, read without a fault: what can be read
// is read, the rest takes its default, and the next save writes a clean file
// that reads back the same.
#include "iniText.h"
#include "settingsState.h"

#include "settings/settings.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>

Q_DECLARE_METATYPE(SettingsState)

namespace
{

// The bytes of a literal, NULs included.
template <qsizetype N> QByteArray Bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

struct Slot {
    int c;
    int n;
    QString text;
};

// The default state with the given slots filled and keywords in use set.
SettingsState With(std::initializer_list<Slot> slots,
                   std::initializer_list<std::pair<int, int>> defaults = {}, bool banner = true)
{
    SettingsState state = DefaultSettingsState();
    for (const Slot &slot : slots)
        state.keywords[(slot.c - 1) * KeywordSlots + slot.n - 1] = slot.text;
    for (const auto &[c, d] : defaults)
        state.defaults[c - 1] = d;
    state.banner = banner;
    return state;
}

// Bytes of every value but the given ones, on lines of up to 80.
QByteArray Garbage(qsizetype size, QByteArray excluded)
{
    QByteArray bytes;
    for (qsizetype i = 0; bytes.size() < size; ++i) {
        const char byte = char((i * 131 + 7) % 256);
        if (!excluded.contains(byte))
            bytes += byte;
        if (bytes.size() % 80 == 79 && !excluded.contains('\n'))
            bytes += '\n';
    }
    return bytes;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void cleanup()
    {
        ClearKeywordHistory();
        BannerOn = true;
    }

    void readsWhatCanBeReadAndSavesCleanly_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<SettingsState>("expected");
        // For text in an encoding the file layer does not know: no settings at
        // all is as good an outcome as the readable part.
        QTest::addColumn<bool>("orNothing");

        const QByteArray cats = "[Type1]\nSearch1=cats\nDefault=1\n";
        const SettingsState catsState = With({{1, 1, QStringLiteral("cats")}}, {{1, 1}});
        const SettingsState nothing = DefaultSettingsState();
        const QByteArray tenMegabytes(10 * 1024 * 1024, 'x');
        static const char16_t Utf16Cats[] = u"[Type1]\r\nSearch1=cats\r\nDefault=1\r\n";

        QTest::newRow("binary bytes without a section give no settings")
            << Garbage(4096, "[") << nothing << false;
        QTest::newRow("binary bytes after the settings leave them readable")
            << cats + Garbage(4096, "[\n\r") << catsState << false;
        QTest::newRow("NUL bytes inside lines are skipped")
            << Bytes("[Type1]\nSearch1=ca\0ts\n\0\0\nSearch2=dogs\nDefault=2\n")
            << With({{1, 1, QStringLiteral("cats")}, {1, 2, QStringLiteral("dogs")}}, {{1, 2}})
            << false;
        QTest::newRow("a run of NULs after a crash leaves the lines before readable")
            << cats + QByteArray(4096, '\0') << catsState << false;
        QTest::newRow("a 10 MB value is kept whole")
            << "[Type1]\nSearch1=" + tenMegabytes + "\nDefault=1\n"
            << With({{1, 1, QString::fromLatin1(tenMegabytes)}}, {{1, 1}}) << false;
        QTest::newRow("a 10 MB line among the settings is passed over")
            << "[Type1]\nSearch1=cats\n" + tenMegabytes + "\nDefault=1\n"
            << catsState << false;
        QTest::newRow("a lone [ gives no settings") << QByteArray("[") << nothing << false;
        QTest::newRow("a section header without ] is no section")
            << QByteArray("[Type1\nSearch1=cats\nDefault=1\n") << nothing << false;
        QTest::newRow("keys before any section are not ours")
            << QByteArray("Search1=cats\nDefault=1\n") << nothing << false;
        QTest::newRow("lines of only = or without a key are passed over")
            << QByteArray("[Type1]\n=\n=dogs\nSearch1=cats\nDefault=1\n") << catsState << false;
        QTest::newRow("duplicated sections merge and the last duplicated key wins")
            << QByteArray("[Type1]\nSearch1=a\nSearch2=b\n[Type2]\nSearch1=x\n"
                          "[Type1]\nSearch1=c\nDefault=2\n")
            << With({{1, 1, QStringLiteral("c")},
                     {1, 2, QStringLiteral("b")},
                     {2, 1, QStringLiteral("x")}},
                    {{1, 2}})
            << false;
        QTest::newRow("names match in any case")
            << QByteArray("[TYPE1]\nsearch1=cats\nDEFAULT=1\n[option]\nbanner=0\n")
            << With({{1, 1, QStringLiteral("cats")}}, {{1, 1}}, false) << false;
        QTest::newRow("Default -1 is kept as read")
            << QByteArray("[Type1]\nSearch1=cats\nDefault=-1\n")
            << With({{1, 1, QStringLiteral("cats")}}, {{1, -1}}) << false;
        QTest::newRow("Default 10 is kept as read")
            << QByteArray("[Type1]\nSearch1=cats\nDefault=10\n")
            << With({{1, 1, QStringLiteral("cats")}}, {{1, 10}}) << false;
        QTest::newRow("Default 2147483648 is out of range and reads as none")
            << QByteArray("[Type1]\nSearch1=cats\nDefault=2147483648\n")
            << With({{1, 1, QStringLiteral("cats")}}) << false;
        QTest::newRow("Default 0xFFFFFFFFFFFF is out of range and reads as none")
            << QByteArray("[Type1]\nSearch1=cats\nDefault=0xFFFFFFFFFFFF\n")
            << With({{1, 1, QStringLiteral("cats")}}) << false;
        QTest::newRow("Banner that is no number reads as on")
            << QByteArray("[Option]\nBanner=off\n") << nothing << false;
        QTest::newRow("UTF-16 with a byte-order mark")
            << QByteArray("\xFF\xFE") +
                   QByteArray(reinterpret_cast<const char *>(Utf16Cats), sizeof Utf16Cats - 2)
            << catsState << true;
        QTest::newRow("UTF-8 with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF[Type1]\nSearch1=\xE6\x9D\xB1\xE4\xBA\xAC\nDefault=1\n")
            << With({{1, 1, QStringLiteral("東京")}}, {{1, 1}}) << false;
        QTest::newRow("a byte-order mark starting a value is part of it")
            << QByteArray("[Type1]\nSearch1=\xEF\xBB\xBF"
                          "cats\nDefault=1\n")
            << With({{1, 1, QStringLiteral("\uFEFFcats")}}, {{1, 1}}) << false;
        QTest::newRow("Windows-1252 text")
            << QByteArray("[Type1]\nSearch1=caf\xE9\nDefault=1\n")
            << With({{1, 1, QStringLiteral("café")}}, {{1, 1}}) << false;
        QTest::newRow("lines ended by CR alone")
            << QByteArray("[Type1]\rSearch1=cats\rDefault=1\r[Option]\rBanner=0\r")
            << With({{1, 1, QStringLiteral("cats")}}, {{1, 1}}, false) << false;
    }

    void readsWhatCanBeReadAndSavesCleanly()
    {
        QFETCH(QByteArray, file);
        QFETCH(SettingsState, expected);
        QFETCH(bool, orNothing);
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("orvanta.ini"));
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(out.write(file), file.size());
        }

        LoadSettingsFrom(path);
        const SettingsState loaded = CurrentSettingsState();
        if (!(orNothing && loaded == DefaultSettingsState())) {
            QCOMPARE(loaded.keywords, expected.keywords);
            QCOMPARE(loaded.defaults, expected.defaults);
            QCOMPARE(loaded.banner, expected.banner);
        }

        SaveSettingsTo(path);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(FileBytes(path));
        QVERIFY2(!utf8.hasError(), "the saved file is not UTF-8");
        const QStringList malformed = MalformedLines(text);
        QVERIFY2(malformed.isEmpty(), qPrintable(malformed.join(QLatin1String(" | ")).left(500)));
        const QHash<QString, int> counts = KeyCounts(text);
        for (const QString &key : OurKeys())
            QVERIFY2(
                counts.value(key) == 1,
                qPrintable(key + QStringLiteral(" is written %1 times").arg(counts.value(key))));
        for (int c = 1; c <= CategoryCount; ++c)
            QCOMPARE(counts.value(QStringLiteral("[type%1]").arg(c)), 1);

        ClearKeywordHistory();
        BannerOn = !loaded.banner;
        LoadSettingsFrom(path);
        const SettingsState reread = CurrentSettingsState();
        QCOMPARE(reread.keywords, loaded.keywords);
        QCOMPARE(reread.defaults, loaded.defaults);
        QCOMPARE(reread.banner, loaded.banner);
    }
};

QTEST_GUILESS_MAIN(TestHostileFiles)

#include "test_hostilefiles.moc"
