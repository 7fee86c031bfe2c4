// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of files: whatever stands at the path, it returns at once,
// with the whole file or a clear message.
#include "platform/safeFileRead.h"
#include "tests/support/lateFifo.h"
#include "tests/support/testFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Lets FileRead::Result be used as a column type with addColumn and QFETCH.
Q_DECLARE_METATYPE(FileRead::Result)

namespace
{

// 4096 bytes is 4 KiB, the size the "over" row's message names.
constexpr qint64 Limit = 4096;
// How long a FIFO's writer keeps a waiting reader; a read that takes half of
// it waited.
constexpr auto WriterDelay = 3000ms;

// Runs the check in a child process as the user "nobody": root reads any
// file.
template <typename Check> bool AsPlainUser(Check check)
{
    // The check runs in a child so that dropping root does not change this test process.
    const pid_t child = ::fork();
    // The child leaves with _exit, so the parent's exit handlers and buffered output do not run
    // twice.
    if (child == 0) {
        // Group first: once the user is no longer root, setgid could no longer be called; a failed
        // drop exits with 2, which the parent counts as failure.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    // True only when the fork worked, the child was waited for and it exited normally with 0; exit
    // code 1, exit code 2 and a killing signal all count as failure.
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace

class TestSafeFileRead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whateverStandsThereReturnsAtOnce_data();
    void whateverStandsThereReturnsAtOnce();
    void aFileItCannotOpenSaysWhy();
    void aFileWithoutASizeIsReadToItsEnd();
    void aSizeLimitIsSaidInUnits();
};

void TestSafeFileRead::whateverStandsThereReturnsAtOnce_data()
{
    QTest::addColumn<QString>("thing");
    QTest::addColumn<FileRead::Result>("result");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // The same text that is written to "file", so the link row expects exactly these bytes.
    const QByteArray text("[Desktop Entry]\nName=x\n");
    QTest::newRow("a regular file is read whole")
        << u"file"_s << FileRead::Result::Read << text << QString();
    QTest::newRow("an empty file is read")
        << u"empty"_s << FileRead::Result::Read << QByteArray() << QString();
    // Boundary pair: Limit bytes are read, Limit+1 bytes are refused, and the refusal is said in
    // units.
    QTest::newRow("a file of exactly the limit is read")
        << u"limit"_s << FileRead::Result::Read << QByteArray(Limit, 'x') << QString();
    QTest::newRow("a link to a file is followed")
        << u"link"_s << FileRead::Result::Read << text << QString();
    QTest::newRow("one byte over the limit is refused")
        << u"over"_s << FileRead::Result::TooLarge << QByteArray()
        << u"The file is larger than 4 KiB."_s;
    QTest::newRow("nothing there") << u"missing"_s << FileRead::Result::Missing << QByteArray()
                                   << u"The file does not exist."_s;
    QTest::newRow("a link to nothing") << u"dangling"_s << FileRead::Result::Missing << QByteArray()
                                       << u"The file does not exist."_s;
    // A regular file used as a folder on the path counts as missing.
    QTest::newRow("a folder on the way is a file") << u"file/below"_s << FileRead::Result::Missing
                                                   << QByteArray() << u"The file does not exist."_s;
    // Opening a FIFO for reading blocks until a writer opens it; the writer comes only after
    // WriterDelay, so a read that waited shows.
    QTest::newRow("a named pipe is not waited on")
        << u"fifo"_s << FileRead::Result::NotAFile << QByteArray()
        << u"The file is a named pipe (FIFO), not a regular file."_s;
    QTest::newRow("a link to a named pipe is not waited on either")
        << u"fifo-link"_s << FileRead::Result::NotAFile << QByteArray()
        << u"The file is a named pipe (FIFO), not a regular file."_s;
    QTest::newRow("a folder") << u"folder"_s << FileRead::Result::NotAFile << QByteArray()
                              << u"The file is a folder, not a regular file."_s;
    QTest::newRow("a socket") << u"socket"_s << FileRead::Result::NotAFile << QByteArray()
                              << u"The file is a socket, not a regular file."_s;
    // Read to its end, /dev/zero would never end; the read must refuse it by its kind.
    QTest::newRow("an endless device")
        << u"/dev/zero"_s << FileRead::Result::NotAFile << QByteArray()
        << u"The file is a device, not a regular file."_s;
    QTest::newRow("a terminal is never opened")
        << u"/dev/tty"_s << FileRead::Result::NotAFile << QByteArray()
        << u"The file is a device, not a regular file."_s;
    // The link points at itself, so following it fails with the system's message for too many
    // links.
    QTest::newRow("a link to itself")
        << u"loop"_s << FileRead::Result::Unreadable << QByteArray()
        << u"The file cannot be read: Too many levels of symbolic links."_s;
}

void TestSafeFileRead::whateverStandsThereReturnsAtOnce()
{
    QFETCH(QString, thing);
    QFETCH(FileRead::Result, result);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Paths starting with a slash, such as the devices, are used as given; all others live in the
    // temporary folder.
    const QString path = thing.startsWith(u'/') ? thing : dir.filePath(thing);
    const QByteArray name = QFile::encodeName(path);
    const QString file = dir.filePath(u"file"_s);
    // Always written: the link row points at it, and "file/below" needs it as a file standing
    // where a folder would be.
    writeBytes(file, "[Desktop Entry]\nName=x\n");
    std::optional<LateFifo> fifo;
    int socketFd = -1;
    // Each kind of thing is made here; "missing" needs nothing made.
    if (thing == u"empty"_s)
        writeBytes(path, {});
    else if (thing == u"limit"_s)
        writeBytes(path, QByteArray(Limit, 'x'));
    else if (thing == u"over"_s)
        writeBytes(path, QByteArray(Limit + 1, 'x'));
    else if (thing == u"link"_s)
        QCOMPARE(::symlink("file", name.constData()), 0);
    else if (thing == u"dangling"_s)
        QCOMPARE(::symlink("nowhere", name.constData()), 0);
    else if (thing == u"loop"_s)
        QCOMPARE(::symlink("loop", name.constData()), 0);
    else if (thing == u"folder"_s)
        QVERIFY(QDir(dir.path()).mkdir(thing));
    else if (thing.startsWith(u"fifo"_s)) {
        // The FIFO is always called "fifo"; the link row points to it by that relative name.
        fifo.emplace(dir.filePath(u"fifo"_s), WriterDelay);
        QVERIFY(fifo->made());
        if (thing == u"fifo-link"_s)
            QCOMPARE(::symlink("fifo", name.constData()), 0);
    } else if (thing == u"socket"_s) {
        // Binding makes the socket file at the path; the descriptor stays open until the end of
        // the method.
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address is zeroed, so a path strictly shorter than sun_path keeps its terminating
        // zero after memcpy.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    }

    // The reading this row is about; everything before only set up the path.
    const FileRead read = ReadFileSafely(path, Limit);
    // Checked first: a read that waited on the FIFO fails the row whatever it returned.
    QVERIFY2(!fifo || !fifo->readerWaited(), "the read waited");
    QCOMPARE(read.result, result);
    // ok() must be true exactly when the result is Read.
    QCOMPARE(read.ok(), result == FileRead::Result::Read);
    QCOMPARE(read.bytes, bytes);
    QCOMPARE(read.error, error);
    // Closed here; the socket file goes with the temporary folder.
    if (socketFd >= 0)
        ::close(socketFd);
}

void TestSafeFileRead::aFileItCannotOpenSaysWhy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"secret.xml"_s);
    writeBytes(path, "<OpenSearchDescription/>");
    // The owner may only write, so opening for reading is refused.
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7777)));
    const auto check = [&] {
        const FileRead read = ReadFileSafely(path, Limit);
        return read.result == FileRead::Result::Unreadable && read.bytes.isEmpty() &&
               read.error == u"The file cannot be read: Permission denied."_s;
    };
    // As root the read would go through, so then the check runs in a child as nobody, otherwise in
    // this process.
    QVERIFY(::geteuid() == 0 ? AsPlainUser(check) : check());
}

void TestSafeFileRead::aFileWithoutASizeIsReadToItsEnd()
{
    // Files of the proc file system say they are empty, and are not.
    const FileRead read = ReadFileSafely(u"/proc/self/status"_s, 1024 * 1024);
    // Though the file says it is empty, the read goes on to its end and finds real content.
    QVERIFY(read.ok());
    QVERIFY(read.bytes.contains("VmRSS"));
    // And held to the limit all the same.
    const FileRead small = ReadFileSafely(u"/proc/self/status"_s, 16);
    // The limit holds for bytes actually read, not for the size the file gives.
    QCOMPARE(small.result, FileRead::Result::TooLarge);
    // A limit under 1 KiB is said in bytes.
    QCOMPARE(small.error, u"The file is larger than 16 bytes."_s);
}

void TestSafeFileRead::aSizeLimitIsSaidInUnits()
{
    // 256 × 1024 is said as 256 KiB and 16 × 1024 × 1024 as 16 MiB; 1000 bytes, not a whole KiB,
    // stays in bytes.
    QCOMPARE(FileSizeText(256 * 1024), u"256 KiB"_s);
    QCOMPARE(FileSizeText(16 * 1024 * 1024), u"16 MiB"_s);
    QCOMPARE(FileSizeText(1000), u"1000 bytes"_s);
}

// Runs with a core application object and no windows.
QTEST_GUILESS_MAIN(TestSafeFileRead)
#include "test_safe_file_read.moc"
