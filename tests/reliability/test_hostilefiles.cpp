// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files nobody should write, read without a fault: what can be read
// is read, the rest takes its default, and the next save keeps every line that
// is not the program's as it was and reads back the same.
#include "iniText.h"
#include "settingsState.h"

#include "platform/error.h"
#include "servicefiles/serviceFiles.h"
#include "settings/settings.h"
#include "tests/support/lateFifo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Registers SettingsState with Qt's meta-type system, so the data functions can add it as a column
// and the test functions can QFETCH it.
Q_DECLARE_METATYPE(SettingsState)

namespace
{

// The bytes of a literal, NULs included.
template <qsizetype N> QByteArray Bytes(const char (&text)[N])
{
    // N counts the NUL that ends every literal, so N - 1 keeps each byte before it, the embedded
    // NULs included, where a plain char pointer would stop at the first NUL; Bytes("a\0b") has N =
    // 4 and gives three bytes.
    return QByteArray(text, N - 1);
}

// One slot to fill: With uses c and n, both counted from 1, to find the slot's place in the flat
// keyword list.
struct Slot {
    int c;
    int n;
    QString text;
};

// The default state with the given slots filled and keywords in use set.
SettingsState With(std::initializer_list<Slot> slots,
                   std::initializer_list<std::pair<int, int>> defaults = {}, bool banner = true)
{
    // Starts from the no-file state, so every slot not named stays empty and every keyword in use
    // not named stays 0.
    SettingsState state = DefaultSettingsState();
    for (const Slot &slot : slots)
        state.keywords[(slot.c - 1) * KeywordSlots + slot.n - 1] = slot.text;
    // Each pair is a category and its keyword in use; a category named twice keeps the last pair.
    for (const auto &[c, d] : defaults)
        state.defaults[c - 1] = d;
    state.banner = banner;
    return state;
}

// Bytes of every value but the given ones, on lines of up to 80.
QByteArray Garbage(qsizetype size, QByteArray excluded)
{
    QByteArray bytes;
    // The loop counts i, not output bytes, because excluded bytes are skipped. The formula gives
    // the same bytes on every run, so a failing row fails the same way each time.
    for (qsizetype i = 0; bytes.size() < size; ++i) {
        const char byte = char((i * 131 + 7) % 256);
        if (!excluded.contains(byte))
            bytes += byte;
        // A break goes in once a line holds 79 bytes, so lines stay within 80. When '\n' is itself
        // excluded, no break is added and the garbage stays one unbroken line.
        if (bytes.size() % 80 == 79 && !excluded.contains('\n'))
            bytes += '\n';
    }
    return bytes;
}

// The mode is set only after the bytes are written, so a read-only or write-only file can still be
// filled. The && chain stops at the first step that fails and returns false.
bool WriteFile(const QString &path, const QByteArray &bytes, mode_t mode)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush() &&
           ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Runs the check in a child process as the user "nobody"; its outcome is the
// child's exit code.
template <typename Check> bool AsPlainUser(Check check)
{
    // The child leaves by _exit, never by returning, so it cannot run the test runner's teardown
    // or exit handlers a second time.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once setuid has given up root, setgid would no longer be allowed.
        // Exit code 2 marks a failed switch, 1 a failed check; the parent treats both as failure.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    // child > 0 rules out a failed fork. A child killed by a signal is not WIFEXITED, so a crash
    // counts as failure as well.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A missing or unreadable file gives an empty array, so a comparison with expected bytes fails
// instead of stopping the test.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each private slot is a QTest function, run once per row of its _data function, with cleanup
// after every row.
class TestHostileFiles : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole object: the first test rewrites the same orvanta.ini for each row,
    // truncating it first.
    QTemporaryDir m_dir;

private Q_SLOTS:
    // Keyword history, own services and the banner switch are program-wide state that a load or an
    // import changes; resetting them keeps one row's result out of the next row's expectations.
    void cleanup()
    {
        ClearKeywordHistory();
        ClearOwnServices();
        BannerOn = true;
    }

    void readsWhatCanBeReadAndKeepsEveryOtherLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<SettingsState>("expected");

        // A small valid file and the state it loads to, shared by the rows that wrap it in noise.
        const QByteArray cats = "[Type1]\nSearch1=cats\nDefault=1\n";
        const SettingsState catsState = With({{1, 1, QStringLiteral("cats")}}, {{1, 1}});
        const SettingsState nothing = DefaultSettingsState();
        const QByteArray tenMegabytes(10 * 1024 * 1024, 'x');
        // The array ends with a zero unit, which sizeof - 2 leaves out below; the lines end in CR
        // LF.
        static const char16_t Utf16Cats[] = u"[Type1]\r\nSearch1=cats\r\nDefault=1\r\n";

        // With '[' excluded no byte can open a section, so nothing is read as settings.
        QTest::newRow("binary bytes without a section give no settings")
            << Garbage(4096, "[") << nothing;
        // Excluding '[' and both line ends turns the garbage into a single line after Default=1
        // that cannot start a section.
        QTest::newRow("binary bytes after the settings leave them readable")
            << cats + Garbage(4096, "[\n\r") << catsState;
        // The NUL inside "ca\0ts" is dropped, so the value reads "cats"; the line of NULs alone is
        // passed over.
        QTest::newRow("NUL bytes inside lines are skipped")
            << Bytes("[Type1]\nSearch1=ca\0ts\n\0\0\nSearch2=dogs\nDefault=2\n")
            << With({{1, 1, QStringLiteral("cats")}, {1, 2, QStringLiteral("dogs")}}, {{1, 2}});
        QTest::newRow("a run of NULs after a crash leaves the lines before readable")
            << cats + QByteArray(4096, '\0') << catsState;
        QTest::newRow("a 10 MB value is kept whole")
            << "[Type1]\nSearch1=" + tenMegabytes + "\nDefault=1\n"
            << With({{1, 1, QString::fromLatin1(tenMegabytes)}}, {{1, 1}});
        QTest::newRow("a 10 MB line among the settings is passed over")
            << "[Type1]\nSearch1=cats\n" + tenMegabytes + "\nDefault=1\n"
            << catsState;
        QTest::newRow("a lone [ gives no settings") << QByteArray("[") << nothing;
        QTest::newRow("a section header without ] is no section")
            << QByteArray("[Type1\nSearch1=cats\nDefault=1\n") << nothing;
        QTest::newRow("keys before any section are not ours")
            << QByteArray("Search1=cats\nDefault=1\n") << nothing;
        QTest::newRow("lines of only = or without a key are passed over")
            << QByteArray("[Type1]\n=\n=dogs\nSearch1=cats\nDefault=1\n") << catsState;
        // Trace: the first [Type1] gives Search1=a and Search2=b; "search1=b" is the same name in
        // another case and is ignored. [Type2] gives x. The second [Type1], with its Search1=c and
        // Default=2, is ignored, so category 1's keyword in use stays 0.
        QTest::newRow("the first section and the first key of a name count")
            << QByteArray("[Type1]\nSearch1=a\nSearch2=b\nsearch1=b\n[Type2]\nSearch1=x\n"
                          "[Type1]\nSearch1=c\nDefault=2\n")
            << With({{1, 1, QStringLiteral("a")},
                     {1, 2, QStringLiteral("b")},
                     {2, 1, QStringLiteral("x")}});
        QTest::newRow("names match in any case")
            << QByteArray("[TYPE1]\nsearch1=cats\nDEFAULT=1\n[option]\nbanner=0\n")
            << With({{1, 1, QStringLiteral("cats")}}, {{1, 1}}, false);
        // The loader does not clamp: -1 and 10 (next row) come back exactly as written.
        QTest::newRow("Default -1 is kept as read")
            << QByteArray("[Type1]\nSearch1=cats\nDefault=-1\n")
            << With({{1, 1, QStringLiteral("cats")}}, {{1, -1}});
        QTest::newRow("Default 10 is kept as read")
            << QByteArray("[Type1]\nSearch1=cats\nDefault=10\n")
            << With({{1, 1, QStringLiteral("cats")}}, {{1, 10}});
        // One more than the largest 32-bit int, so it does not fit and category 1's keyword in use
        // stays 0.
        QTest::newRow("Default 2147483648 is out of range and reads as none")
            << QByteArray("[Type1]\nSearch1=cats\nDefault=2147483648\n")
            << With({{1, 1, QStringLiteral("cats")}});
        QTest::newRow("Default 0xFFFFFFFFFFFF is out of range and reads as none")
            << QByteArray("[Type1]\nSearch1=cats\nDefault=0xFFFFFFFFFFFF\n")
            << With({{1, 1, QStringLiteral("cats")}});
        // Banner stays on when its value is not a number.
        QTest::newRow("Banner that is no number reads as on")
            << QByteArray("[Option]\nBanner=off\n") << nothing;
        QTest::newRow("UTF-16 with a byte-order mark")
            << QByteArray("\xFF\xFE") +
                   QByteArray(reinterpret_cast<const char *>(Utf16Cats), sizeof Utf16Cats - 2)
            << catsState;
        QTest::newRow("UTF-8 with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF[Type1]\nSearch1=\xE6\x9D\xB1\xE4\xBA\xAC\nDefault=1\n")
            << With({{1, 1, QStringLiteral("東京")}}, {{1, 1}});
        // Only a mark at the very start of the file is dropped; one inside a value is a character
        // of it.
        QTest::newRow("a byte-order mark starting a value is part of it")
            << QByteArray("[Type1]\nSearch1=\xEF\xBB\xBF"
                          "cats\nDefault=1\n")
            << With({{1, 1, QStringLiteral("\uFEFFcats")}}, {{1, 1}});
        // The byte 0xE9 alone is not valid UTF-8, so the line reads as Windows-1252 and gives
        // "café".
        QTest::newRow("Windows-1252 text") << QByteArray("[Type1]\nSearch1=caf\xE9\nDefault=1\n")
                                           << With({{1, 1, QStringLiteral("café")}}, {{1, 1}});
        // None of these lines belong to the program apart from [Type1] and its first Search1; the
        // second Search1 is a duplicate and is ignored. After the save, OtherLines must find every
        // other line again.
        QTest::newRow("odd lines, keys without a name, duplicates and other sections stay")
            << QByteArray("[Type1]\nSearch1=a\ngarbage line\n=blankkey\nSearch1=dup\n"
                          "[Mine]\nkeyonly\ndup=1\ndup=2\n[Mine]\nother=3\n")
            << With({{1, 1, QStringLiteral("a")}});
        // The encoding is chosen line by line: the UTF-8 value reads as UTF-8 although a later
        // line is Windows-1252.
        QTest::newRow("a Windows-1252 line does not change how a UTF-8 line reads")
            << QByteArray("[Type1]\nSearch1=caf\xC3\xA9\n[Mine]\nnote=na\xEFve\n")
            << With({{1, 1, QStringLiteral("café")}});
        QTest::newRow("lines ended by CR alone")
            << QByteArray("[Type1]\rSearch1=cats\rDefault=1\r[Option]\rBanner=0\r")
            << With({{1, 1, QStringLiteral("cats")}}, {{1, 1}}, false);
    }

    // Writes the raw bytes, loads them and checks the fields, saves, checks the lines that are not
    // the program's, then loads again and checks that the result is the same.
    void readsWhatCanBeReadAndKeepsEveryOtherLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(SettingsState, expected);
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("orvanta.ini"));
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The QFile is closed at the end of this block, so the load sees every byte.
            QCOMPARE(out.write(file), file.size());
        }

        LoadSettingsFrom(path);
        const SettingsState loaded = CurrentSettingsState();
        // The fields are compared one by one, so a failure shows which part differs.
        QCOMPARE(loaded.keywords, expected.keywords);
        QCOMPARE(loaded.defaults, expected.defaults);
        QCOMPARE(loaded.banner, expected.banner);

        SaveSettingsTo(path);
        const QByteArray saved = FileBytes(path);
        // The save may rewrite the program's lines, but every other line must come back with the
        // same text and in the same order.
        QCOMPARE(OtherLines(saved), OtherLines(file));
        // A UTF-16 file stays UTF-16.
        QCOMPARE(saved.left(2) == "\xFF\xFE", file.left(2) == "\xFF\xFE");

        // History is cleared and the banner flipped first, so the reread values can only have come
        // from the file, not from memory.
        ClearKeywordHistory();
        BannerOn = !loaded.banner;
        LoadSettingsFrom(path);
        const SettingsState reread = CurrentSettingsState();
        QCOMPARE(reread.keywords, loaded.keywords);
        QCOMPARE(reread.defaults, loaded.defaults);
        QCOMPARE(reread.banner, loaded.banner);
    }

    // Whatever stands at the settings path, loading returns at once; saving
    // then says it cannot write rather than replace what it could not read.
    void whatStandsAtThePathIsKept_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a link to an endless device") << QStringLiteral("zero");
        QTest::newRow("a link to itself") << QStringLiteral("loop");
        QTest::newRow("a read-only file, also for root") << QStringLiteral("read-only");
        QTest::newRow("a file that can be written but not read") << QStringLiteral("write-only");
    }
    // Each row gets a folder of its own, so a FIFO, link or folder from one row never meets the
    // next.
    void whatStandsAtThePathIsKept()
    {
        QFETCH(QString, thing);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("orvanta.ini"));
        const QByteArray name = QFile::encodeName(path);
        // The old text mixes the program's lines with another section, so a rewrite would change
        // its bytes.
        const QByteArray old("[Type1]\nSearch1=kept\n[Mine]\nnote=1\n");
        if (thing == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0666), 0);
        else if (thing == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("orvanta.ini")));
        else if (thing == QLatin1String("zero"))
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        else if (thing == QLatin1String("loop"))
            QCOMPARE(::symlink(name.constData(), name.constData()), 0);
        else
            QVERIFY(WriteFile(path, old, thing == QLatin1String("read-only") ? 0444 : 0622));
        // lstat describes a link itself, not its target. The same inode and mode afterwards show
        // the entry was neither replaced by another file nor changed in kind or permissions.
        struct stat before {
        };
        QCOMPARE(::lstat(name.constData(), &before), 0);

        // The new keyword gives the save something to write. The lambda is true only for an
        // AppError with exactly this message; a save that succeeds is false.
        const auto loadAndSave = [&] {
            LoadSettingsFrom(path);
            PushKeyword(2, QStringLiteral("new"));
            try {
                SaveSettingsTo(path);
            } catch (const AppError &error) {
                return error.message() == QStringLiteral("Unable to write to ") + path;
            }
            return false;
        };
        // Root reads any file: the unreadable one is tried as a plain user.
        if (thing == QLatin1String("write-only") && ::geteuid() == 0) {
            // 0x7777 sets every read, write and execute flag of QFile::Permissions. QTemporaryDir
            // makes its folder for the owner only, so without this the plain user could not reach
            // the file.
            QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7777)));
            QVERIFY(AsPlainUser(loadAndSave));
        } else {
            QVERIFY(loadAndSave());
        }

        struct stat after {
        };
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        // Only a regular file has bytes to compare. Giving the owner read and write first lets
        // FileBytes open it whatever mode the row set.
        if (S_ISREG(after.st_mode)) {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(FileBytes(path), old);
        }
        // Hidden and system entries are listed too, so a temporary file left by the failed save
        // would show up here.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
            QStringList{QStringLiteral("orvanta.ini")});
    }

    // Files handed to the import (named after --import, dropped on the
    // window, chosen in the Services dialog): whatever stands there, the
    // import returns at once, adds nothing and says why.
    void importedFileIsReadWithoutWaiting_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<QString>("message");
        QTest::newRow("a FIFO no program writes to")
            << QStringLiteral("fifo")
            << QStringLiteral("The file is a named pipe (FIFO), not a regular file.");
        QTest::newRow("a link to a FIFO")
            << QStringLiteral("fifo-link")
            << QStringLiteral("The file is a named pipe (FIFO), not a regular file.");
        QTest::newRow("a folder") << QStringLiteral("folder")
                                  << QStringLiteral("The file is a folder, not a regular file.");
        QTest::newRow("a link to an endless device")
            << QStringLiteral("zero")
            << QStringLiteral("The file is a device, not a regular file.");
        QTest::newRow("a link to itself")
            << QStringLiteral("loop")
            << QStringLiteral("The file cannot be read: Too many levels of symbolic links.");
        QTest::newRow("a file of 10 MB")
            << QStringLiteral("large") << QStringLiteral("The file is larger than 256 KiB.");
        QTest::newRow("nothing at all")
            << QStringLiteral("missing") << QStringLiteral("The file does not exist.");
    }
    // The FIFO rows have LateFifo write a valid description after three seconds; an import that
    // waited would read it and add a service.
    void importedFileIsReadWithoutWaiting()
    {
        QFETCH(QString, thing);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("engine.xml"));
        const QByteArray name = QFile::encodeName(path);
        // A description that would be imported, if a reader waited for it.
        const QByteArray description =
            "<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\">"
            "<ShortName>Late</ShortName><Url type=\"text/html\" "
            "template=\"https://late.example/?q={searchTerms}\"/></OpenSearchDescription>";
        // Only the FIFO rows make one. For "fifo-link" the FIFO is named "fifo", and engine.xml is
        // a relative link to it, resolved in the same folder.
        std::optional<LateFifo> fifo;
        if (thing.startsWith(QLatin1String("fifo"))) {
            const bool link = thing == QLatin1String("fifo-link");
            fifo.emplace(link ? dir.filePath(QStringLiteral("fifo")) : path,
                         std::chrono::seconds(3), description);
            QVERIFY(fifo->made());
            if (link)
                QCOMPARE(::symlink("fifo", name.constData()), 0);
        } else if (thing == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("engine.xml")));
        } else if (thing == QLatin1String("zero")) {
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        } else if (thing == QLatin1String("loop")) {
            QCOMPARE(::symlink(name.constData(), name.constData()), 0);
        } else if (thing == QLatin1String("large")) {
            // The file opens with a valid description, so only its size can refuse it.
            QVERIFY(WriteFile(path, description + QByteArray(10 * 1024 * 1024, ' '), 0644));
        }

        // 2 is the category that OwnServices is checked with below. The "missing" row creates
        // nothing at all.
        const ImportReport report = ImportServiceFiles({path}, 2);
        // Rows without a FIFO skip this check.
        QVERIFY2(!fifo || !fifo->readerWaited(), "the import waited for the file");
        QCOMPARE(report.added.size(), 0);
        // One message for the one file: its path, ": " and the reason.
        QCOMPARE(report.messages, QStringList{path + QStringLiteral(": ") + message});
        QVERIFY(OwnServices(2).isEmpty());
    }
};

// Expands to a main that runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestHostileFiles)

#include "test_hostilefiles.moc"
