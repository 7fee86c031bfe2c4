#include "platform/desktop/error.h"
#include "settings/iniFile.h"
#include "tests/support/fileSizeLimit.h"
#include "tests/support/testFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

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
        QCOMPARE(
            textLines(path),
            QList<QByteArray>({"; file notes", "#second", "[Extra]", "Colour=blue", "; about Type1",
                               "[Type1]", "Search1=new", "# about the next key", "Unknown=keep me",
                               "Search2=x", "[Option]", "Banner=0", "[Type2]", "Search1=y",
                               "; closing note", "#   and its second line"}));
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
        QCOMPARE(textLines(path),
                 QList<QByteArray>({"; first", "# second", "[Type1]", "Search1=a"}));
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
        QTest::newRow("CRLF lines")
            << QByteArray("[Type1]\r\nSearch1=a b\r\nDefault=3\r\n") << u"a b"_s;
        QTest::newRow("UTF-8") << QString(u"[Type1]\nSearch1=café €\n"_s).toUtf8() << u"café €"_s;
        QTest::newRow("UTF-8 with byte-order mark")
            << "\xEF\xBB\xBF" + QString(u"[Type1]\nSearch1=café €\n"_s).toUtf8() << u"café €"_s;
        QTest::newRow("Windows-1252 when not UTF-8")
            << QByteArray("[Type1]\nSearch1=caf\xE9 \x80 \x93q\x94\n") << u"café € “q”"_s;
    }
    void encodingsAndLineEndings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        const QString path = filePath(u"encoded.ini"_s);
        writeBytes(path, bytes);
        {
            IniFile ini(path);
            QCOMPARE(ini.ReadString(u"Type1"_s, u"Search1"_s, QString()), value);
            ini.WriteInteger(u"Type1"_s, u"Default"_s, 4);
            ini.UpdateFile();
        }
        // Written back as UTF-8 with LF line ends, without a byte-order mark.
        QCOMPARE(readBytes(path), "[Type1]\nSearch1=" + value.toUtf8() + "\nDefault=4\n");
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
