// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/error.h"
#include "settings/iniFile.h"
#include "tests/support/fileSizeLimit.h"
#include "tests/support/testFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

QByteArray Utf16(QStringView text, bool bigEndFirst)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndFirst ? QByteArray{&high, 1} + low : QByteArray{&low, 1} + high;
    }
    return bytes;
}

} // namespace

class TestIni : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString filePath(const QString &name) const { return m_dir->filePath(name); }

private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void integerConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        const int def = -99;
        QTest::newRow("letters give the default") << u"abc"_s << def;
        QTest::newRow("0x and hex digits") << u"0x3"_s << 3;
        QTest::newRow("0X and mixed-case hex digits") << u"0X1f"_s << 31;
        QTest::newRow("$ and hex digits") << u"$3"_s << 3;
        QTest::newRow("x and hex digits") << u"x3"_s << 3;
        QTest::newRow("X and hex digits") << u"X3"_s << 3;
        QTest::newRow("hex above 0x7FFFFFFF keeps its 32 bits") << u"$FFFFFFFF"_s << -1;
        QTest::newRow("hex beyond 32 bits gives the default") << u"0x100000000"_s << def;
        QTest::newRow("hex with a sign gives the default") << u"-$3"_s << def;
        QTest::newRow("number followed by text gives the default") << u"3x"_s << def;
        QTest::newRow("minus sign") << u"-7"_s << -7;
        QTest::newRow("plus sign") << u"+7"_s << 7;
        QTest::newRow("largest int") << u"2147483647"_s << 2147483647;
        QTest::newRow("one above the largest int gives the default") << u"2147483648"_s << def;
        QTest::newRow("smallest int") << u"-2147483648"_s << int(-2147483648LL);
        QTest::newRow("one below the smallest int gives the default") << u"-2147483649"_s << def;
        QTest::newRow("empty gives the default") << QString() << def;
        QTest::newRow("blanks around give the default") << u" 5 "_s << def;
        QTest::newRow("0x alone gives the default") << u"0x"_s << def;
        QTest::newRow("$ alone gives the default") << u"$"_s << def;
        QTest::newRow("sign alone gives the default") << u"-"_s << def;
    }
    void integerConversion()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(IniTextToInteger(text, -99), expected);
    }

    void readsDefaultsWithoutTouchingAnything()
    {
        const QString path = filePath(u"missing/Search.ini"_s);
        {
            IniFile ini(path);
            QCOMPARE(ini.ReadString(u"Type1"_s, u"Search1"_s, u"none"_s), u"none"_s);
            QCOMPARE(ini.ReadInteger(u"Option"_s, u"Banner"_s, 1), 1);
        }
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(filePath(u"missing"_s)));
    }

    void readsValuesFromFile_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("blanks around an unquoted value are dropped")
            << QByteArray("Key = 5 ") << u"5"_s << 5;
        QTest::newRow("one pair of quotes is removed")
            << QByteArray("Key=\" 5 \"") << u" 5 "_s << -1;
        QTest::newRow("empty value is an empty text and no number")
            << QByteArray("Key=") << QString() << -1;
    }
    void readsValuesFromFile()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        QFETCH(int, number);
        const QString path = filePath(u"read.ini"_s);
        writeBytes(path, "[Section]\n" + line + "\n");
        IniFile ini(path);
        QCOMPARE(ini.ReadString(u"Section"_s, u"Key"_s, u"missing"_s), text);
        QCOMPARE(ini.ReadInteger(u"Section"_s, u"Key"_s, -1), number);
    }

    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");
        const QString longValue(5000, u'k');
        QTest::newRow("equals signs are kept") << u"a=b=c"_s << QByteArray("Key=a=b=c");
        QTest::newRow("blanks around are kept")
            << u"  two words  "_s << QByteArray("Key=\"  two words  \"");
        QTest::newRow("enclosing quotes are kept")
            << u"\"tide tables\""_s << QByteArray("Key=\"\"tide tables\"\"");
        QTest::newRow("two quotes alone are kept") << u"\"\""_s << QByteArray("Key=\"\"\"\"");
        QTest::newRow("one leading quote is kept") << u"\"open"_s << QByteArray("Key=\"\"open\"");
        QTest::newRow("5000 characters are not cut") << longValue << "Key=" + longValue.toUtf8();
        QTest::newRow("comment and section marks inside")
            << u";x [x] #x"_s << QByteArray("Key=;x [x] #x");
        QTest::newRow("comment mark first") << u";x"_s << QByteArray("Key=;x");
        QTest::newRow("section mark alone") << u"[x]"_s << QByteArray("Key=[x]");
        QTest::newRow("non-ASCII text is written as UTF-8")
            << u"é ü 漢"_s << QString(u"Key=é ü 漢"_s).toUtf8();
        QTest::newRow("empty value") << QString() << QByteArray("Key=");
    }
    void valuesRoundTrip()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        const QString path = filePath(u"trip.ini"_s);
        {
            IniFile ini(path);
            ini.WriteString(u"Section"_s, u"Key"_s, value);
            ini.UpdateFile();
        }
        QCOMPARE(textLines(path), QList<QByteArray>({"[Section]", line}));
        IniFile again(path);
        QCOMPARE(again.ReadString(u"Section"_s, u"Key"_s, u"missing"_s), value);
    }

    void newSectionsAndKeysComeInWritingOrder()
    {
        const QString path = filePath(u"order.ini"_s);
        IniFile ini(path);
        ini.WriteInteger(u"Option"_s, u"Banner"_s, 0);
        ini.WriteString(u"Type2"_s, u"Search2"_s, u"b"_s);
        ini.WriteString(u"Type2"_s, u"Search1"_s, u"a"_s);
        ini.WriteInteger(u"Type1"_s, u"Default"_s, -3);
        ini.UpdateFile();
        QCOMPARE(textLines(path), QList<QByteArray>({"[Option]", "Banner=0", "[Type2]", "Search2=b",
                                                     "Search1=a", "[Type1]", "Default=-3"}));
        QVERIFY(!readBytes(path).contains('\r'));
    }

    void unknownLinesKeepTheirPlaceAndText()
    {
        const QString path = filePath(u"mixed.ini"_s);
        writeBytes(path, "; file notes\n"
                         "#second\n"
                         "[Extra]\n"
                         "Colour=blue\n"
                         "\n"
                         "; about Type1\n"
                         "[Type1]\n"
                         "Search1=old\n"
                         "# about the next key\n"
                         "Unknown=keep me\n"
                         "[Option]\n"
                         "Banner=1\n"
                         "\n"
                         "; closing note\n"
                         "#   and its second line\n");
        {
            IniFile ini(path);
            ini.WriteString(u"Type1"_s, u"Search1"_s, u"new"_s);
            ini.WriteString(u"Type1"_s, u"Search2"_s, u"x"_s);
            ini.WriteInteger(u"Option"_s, u"Banner"_s, 0);
            ini.WriteString(u"Type2"_s, u"Search1"_s, u"y"_s);
            ini.UpdateFile();
        }
        // Only the two key lines change; the new key goes after the last
        // line of its section that is neither blank nor a comment, the new
        // section to the end of the file.
        QCOMPARE(readBytes(path), QByteArray("; file notes\n"
                                             "#second\n"
                                             "[Extra]\n"
                                             "Colour=blue\n"
                                             "\n"
                                             "; about Type1\n"
                                             "[Type1]\n"
                                             "Search1=new\n"
                                             "# about the next key\n"
                                             "Unknown=keep me\n"
                                             "Search2=x\n"
                                             "[Option]\n"
                                             "Banner=0\n"
                                             "\n"
                                             "; closing note\n"
                                             "#   and its second line\n"
                                             "[Type2]\n"
                                             "Search1=y\n"));
    }

    void fileOfCommentsOnlyKeepsThemFirst()
    {
        const QString path = filePath(u"notes.ini"_s);
        writeBytes(path, "; first\n\n# second\n");
        {
            IniFile ini(path);
            ini.WriteString(u"Type1"_s, u"Search1"_s, u"a"_s);
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(path), QByteArray("; first\n\n# second\n[Type1]\nSearch1=a\n"));
    }

    void namesMatchRegardlessOfCase()
    {
        const QString path = filePath(u"case.ini"_s);
        writeBytes(path, "[type1]\nSEARCH1=x\n");
        {
            IniFile ini(path);
            QCOMPARE(ini.ReadString(u"Type1"_s, u"Search1"_s, QString()), u"x"_s);
            ini.WriteString(u"TYPE1"_s, u"search1"_s, u"y"_s);
            ini.UpdateFile();
        }
        QCOMPARE(textLines(path), QList<QByteArray>({"[type1]", "SEARCH1=y"}));
    }

    void encodingsAndLineEndings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("CRLF stays CRLF")
            << QByteArray("[Type1]\r\nSearch1=a b\r\nDefault=3\r\n") << u"a b"_s
            << QByteArray("[Type1]\r\nSearch1=a b\r\nDefault=4\r\n");
        QTest::newRow("CR alone stays CR") << QByteArray("[Type1]\rSearch1=a b\r") << u"a b"_s
                                           << QByteArray("[Type1]\rSearch1=a b\rDefault=4\r");
        QTest::newRow("no line end after the last line: one is added before new lines")
            << QByteArray("[Type1]\r\nSearch1=a b") << u"a b"_s
            << QByteArray("[Type1]\r\nSearch1=a b\r\nDefault=4\r\n");
        QTest::newRow("UTF-8") << QString(u"[Type1]\nSearch1=café €\n"_s).toUtf8() << u"café €"_s
                               << QString(u"[Type1]\nSearch1=café €\nDefault=4\n"_s).toUtf8();
        QTest::newRow("UTF-8 with byte-order mark")
            << "\xEF\xBB\xBF" + QString(u"[Type1]\nSearch1=café €\n"_s).toUtf8() << u"café €"_s
            << "\xEF\xBB\xBF" + QString(u"[Type1]\nSearch1=café €\nDefault=4\n"_s).toUtf8();
        QTest::newRow("Windows-1252 when not UTF-8, its bytes kept")
            << QByteArray("[Type1]\nSearch1=caf\xE9 \x80 \x93q\x94\n") << u"café € “q”"_s
            << QByteArray("[Type1]\nSearch1=caf\xE9 \x80 \x93q\x94\nDefault=4\n");
        QTest::newRow("encoding decided per line")
            << QByteArray("[Mine]\nnote=na\xEFve\n[Type1]\nSearch1=caf\xC3\xA9\n") << u"café"_s
            << QByteArray("[Mine]\nnote=na\xEFve\n[Type1]\nSearch1=caf\xC3\xA9\nDefault=4\n");
        QTest::newRow("UTF-16 with byte-order mark, little end first")
            << Utf16(u"\uFEFF[Type1]\r\nSearch1=café\r\n", false) << u"café"_s
            << Utf16(u"\uFEFF[Type1]\r\nSearch1=café\r\nDefault=4\r\n", false);
        QTest::newRow("UTF-16 with byte-order mark, big end first")
            << Utf16(u"\uFEFF[Type1]\nSearch1=café\n", true) << u"café"_s
            << Utf16(u"\uFEFF[Type1]\nSearch1=café\nDefault=4\n", true);
    }
    void encodingsAndLineEndings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        QFETCH(QByteArray, saved);
        const QString path = filePath(u"encoded.ini"_s);
        writeBytes(path, bytes);
        {
            IniFile ini(path);
            QCOMPARE(ini.ReadString(u"Type1"_s, u"Search1"_s, QString()), value);
            ini.WriteString(u"Type1"_s, u"Search1"_s, value);
            ini.WriteInteger(u"Type1"_s, u"Default"_s, 4);
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(path), saved);
    }

    void writingChangesOneLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("of duplicated keys the first changes")
            << QByteArray("[S]\nK=1\nk=2\n") << u"S"_s << u"3"_s << QByteArray("[S]\nK=3\nk=2\n");
        QTest::newRow("of duplicated sections the first gets the key")
            << QByteArray("[S]\nA=1\n[s]\nK=2\n") << u"S"_s << u"3"_s
            << QByteArray("[S]\nA=1\nK=3\n[s]\nK=2\n");
        QTest::newRow("a missing key ends its section, before blank lines and comments")
            << QByteArray("[S]\nA=1\nodd line\n\n; about T\n[T]\n") << u"S"_s << u"3"_s
            << QByteArray("[S]\nA=1\nodd line\nK=3\n\n; about T\n[T]\n");
        QTest::newRow("a missing key in a section of comments only follows its name")
            << QByteArray("[S]\n; note\n") << u"S"_s << u"3"_s << QByteArray("[S]\nK=3\n; note\n");
        QTest::newRow("mixed line ends: a new key ends as the line before it")
            << QByteArray("[T]\r[S]\nA=1\n\n") << u"S"_s << u"3"_s
            << QByteArray("[T]\r[S]\nA=1\nK=3\n\n");
        QTest::newRow("a missing section ends the file")
            << QByteArray("K=1\n[T]\n") << u"S"_s << u"3"_s << QByteArray("K=1\n[T]\n[S]\nK=3\n");
        QTest::newRow("the key keeps its spelling and the blanks before the value")
            << QByteArray("[S]\n  k = 1  \n") << u"S"_s << u"3"_s << QByteArray("[S]\n  k =3\n");
        QTest::newRow("a value that reads the same keeps its quotes and blanks")
            << QByteArray("[S]\nK = \"a\" \n") << u"S"_s << u"a"_s
            << QByteArray("[S]\nK = \"a\" \n");
        QTest::newRow("a Windows-1252 line that reads the same keeps its bytes")
            << QByteArray("[S]\nK=caf\xE9\n") << u"S"_s << u"café"_s
            << QByteArray("[S]\nK=caf\xE9\n");
        QTest::newRow("a Windows-1252 line that changes is written in UTF-8")
            << QByteArray("[S]\nK=caf\xE9\n") << u"S"_s << u"thé"_s
            << QByteArray("[S]\nK=th\xC3\xA9\n");
        QTest::newRow("NUL bytes and a broken section line stay")
            << QByteArray("[S\nX=a\0b\n[S]\nK=1\n", 17) << u"S"_s << u"2"_s
            << QByteArray("[S\nX=a\0b\n[S]\nK=2\n", 17);
    }
    void writingChangesOneLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, section);
        QFETCH(QString, value);
        QFETCH(QByteArray, saved);
        const QString path = filePath(u"edit.ini"_s);
        writeBytes(path, bytes);
        {
            IniFile ini(path);
            ini.WriteString(section, u"K"_s, value);
            QCOMPARE(ini.ReadString(section, u"K"_s, QString()), value);
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(path), saved);
    }

    void readingFollowsTheProfileFunctions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value");
        QTest::newRow("the first key of a name") << QByteArray("[S]\nK=a\nk=b\n") << u"a"_s;
        QTest::newRow("in the first section of a name")
            << QByteArray("[S]\nA=1\n[ s ]\nK=b\n") << u"missing"_s;
        QTest::newRow("blanks around names") << QByteArray(" [ S ] \n\t K \t= a\n") << u"a"_s;
        QTest::newRow("a key with an empty name is none") << QByteArray("[S]\n=a\nK=b\n") << u"b"_s;
        QTest::newRow("a section line without ] opens none")
            << QByteArray("[S]\n[T\nK=a\n") << u"a"_s;
        QTest::newRow("keys before any section are not in one")
            << QByteArray("K=a\n[S]\n") << u"missing"_s;
        QTest::newRow("NUL bytes are not part of the value")
            << QByteArray("[S]\nK=a\0b\n", 10) << u"ab"_s;
        QTest::newRow("a UTF-8 line beside a Windows-1252 one")
            << QByteArray("[S]\nnote=na\xEFve\nK=caf\xC3\xA9\n") << u"café"_s;
        QTest::newRow("a Windows-1252 value") << QByteArray("[S]\nK=caf\xE9\n") << u"café"_s;
    }
    void readingFollowsTheProfileFunctions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        const QString path = filePath(u"read.ini"_s);
        writeBytes(path, bytes);
        IniFile ini(path);
        QCOMPARE(ini.ReadString(u"S"_s, u"K"_s, u"missing"_s), value);
        // Several keys at once read as each alone, a name asked twice too.
        QCOMPARE(ini.ReadStrings(u"S"_s, {u"K"_s, u"Absent"_s, u"k"_s},
                                 {u"missing"_s, u"none"_s, u"missing"_s}),
                 QStringList({value, u"none"_s, value}));
    }

    void sectionsAndKeysAreListedAndRemoved()
    {
        const QString path = filePath(u"own.ini"_s);
        writeBytes(path, "; services\n"
                         "[Mine]\nName=a\nname=b\nUrl=x\n"
                         "[Other]\nK=1\n"
                         "[mine]\nExtra=2\n"
                         "[Last]\nK=2\n");
        {
            IniFile ini(path);
            QCOMPARE(ini.ReadSections(), QStringList({u"Mine"_s, u"Other"_s, u"Last"_s}));
            QCOMPARE(ini.ReadSection(u"MINE"_s), QStringList({u"Name"_s, u"Url"_s}));
            QCOMPARE(ini.ReadSection(u"None"_s), QStringList());
            ini.DeleteKey(u"Mine"_s, u"NAME"_s);
            ini.EraseSection(u"other"_s);
            ini.WriteString(u"Other"_s, u"K"_s, u"3"_s);
            ini.EraseSection(u"Last"_s);
            QCOMPARE(ini.ReadSections(), QStringList({u"Mine"_s, u"Other"_s}));
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(path), QByteArray("; services\n"
                                             "[Mine]\nUrl=x\n"
                                             "[mine]\nExtra=2\n"
                                             "[Other]\nK=3\n"));
        IniFile again(path);
        again.EraseSection(u"mine"_s);
        again.UpdateFile();
        QCOMPARE(readBytes(path), QByteArray("; services\n[Other]\nK=3\n"));
    }

    // A section's own lines: its name, its lines to its last that is neither
    // blank nor a comment, and the blank lines right after; the comments
    // after them introduce what follows. A renamed section keeps its lines,
    // and the new name finds it.
    void erasingAndRenamingTouchOnlyTheSectionsOwnLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("newName"); // empty: the section is erased
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("erased: comments and unknown keys inside go with it")
            << QByteArray("[A]\nK=1\n[S]\n; mine\nK=2\nIcon=s.png\n[T]\nK=3\n") << QString()
            << QByteArray("[A]\nK=1\n[T]\nK=3\n");
        QTest::newRow("erased: the blank lines after it go, the comment before the next stays")
            << QByteArray("[S]\nK=2\n\n\n; about T\n\n[T]\nK=3\n") << QString()
            << QByteArray("; about T\n\n[T]\nK=3\n");
        QTest::newRow("erased: a comment right after its last key stays")
            << QByteArray("[S]\nK=2\n; about T\n[T]\n") << QString()
            << QByteArray("; about T\n[T]\n");
        QTest::newRow("erased: every section of the name, the comment at the end of the file stays")
            << QByteArray("[S]\nK=1\n[T]\nK=3\n[s]\nK=2\n\n; the end\n") << QString()
            << QByteArray("[T]\nK=3\n; the end\n");
        QTest::newRow("renamed: blanks around the name and the lines stay")
            << QByteArray("[A]\n [ S ] \n; mine\nK=1\nIcon=s.png\n\n") << u"New"_s
            << QByteArray("[A]\n [ New ] \n; mine\nK=2\nIcon=s.png\n\n");
        QTest::newRow("renamed: every section of the name")
            << QByteArray("[S]\nK=1\n[s]\nX=1\n") << u"New"_s
            << QByteArray("[New]\nK=2\n[New]\nX=1\n");
        QTest::newRow("renamed to a later section's name: the first in the file is the first")
            << QByteArray("[S]\nX=1\n[New]\nK=1\n") << u"New"_s
            << QByteArray("[New]\nX=1\nK=2\n[New]\nK=1\n");
    }
    void erasingAndRenamingTouchOnlyTheSectionsOwnLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, newName);
        QFETCH(QByteArray, saved);
        const QString path = filePath(u"sections.ini"_s);
        writeBytes(path, bytes);
        {
            IniFile ini(path);
            if (newName.isEmpty()) {
                ini.EraseSection(u"S"_s);
                QVERIFY(!ini.ReadSections().contains(u"S"_s, Qt::CaseInsensitive));
            } else {
                ini.RenameSection(u"S"_s, newName);
                QCOMPARE(ini.ReadString(u"S"_s, u"K"_s, u"gone"_s), u"gone"_s);
                const QStringList names = ini.ReadSections();
                QCOMPARE(names.count(newName), 1);
                QVERIFY(!names.contains(u"S"_s, Qt::CaseInsensitive));
                ini.WriteString(newName, u"K"_s, u"2"_s);
            }
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(path), saved);
    }

    void updateFileFailsWhenTheFolderIsAFile()
    {
        const QString folder = filePath(u"plain"_s);
        writeBytes(folder, "not a folder\n");
        const QString path = folder + u"/Search.ini"_s;
        IniFile ini(path);
        ini.WriteString(u"Type1"_s, u"Search1"_s, u"a"_s);
        try {
            ini.UpdateFile();
            QFAIL("UpdateFile did not fail");
        } catch (const AppError &error) {
            QCOMPARE(error.message(), u"Unable to write to "_s + path);
        }
        QCOMPARE(readBytes(folder), QByteArray("not a folder\n"));
    }

    void updateFileFailingHalfWayKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("the disk fills while writing") << 40000;
        QTest::newRow("the disk fills at the last write") << 100;
    }
    void updateFileFailingHalfWayKeepsTheOldFile()
    {
        QFETCH(int, size);
        const QString path = filePath(u"Search.ini"_s);
        const QByteArray old("[Type1]\nSearch1=old\n");
        writeBytes(path, old);
        IniFile ini(path);
        ini.WriteString(u"Type1"_s, u"Search1"_s, QString(size, u'n'));
        try {
            const FileSizeLimit diskFull(old.size() + 10);
            ini.UpdateFile();
            QFAIL("UpdateFile did not fail");
        } catch (const AppError &error) {
            QCOMPARE(error.message(), u"Unable to write to "_s + path);
        }
        QCOMPARE(readBytes(path), old);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({u"Search.ini"_s}));
    }
};

QTEST_GUILESS_MAIN(TestIni)
#include "test_ini.moc"
