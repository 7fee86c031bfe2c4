// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Own services read from OpenSearch descriptions and web-shortcut files, and
// written out again as OpenSearch descriptions.
#include "servicefiles/serviceFiles.h"
#include "tests/support/testFiles.h"
#include "tests/support/ownServiceBuilder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Wraps an element body in an XML declaration and an OpenSearchDescription root that declares both
// the OpenSearch namespace and the moz prefix, so rows can use moz:SearchForm without declaring
// it. The body is pasted in verbatim, so it must already be escaped XML, as the &amp; in templates
// shows.
QByteArray Description(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\" "
           "xmlns:moz=\"http://www.mozilla.org/2006/browser/search/\">\n" +
           body + "\n</OpenSearchDescription>\n";
}

// Takes the service by value and returns that copy with its shortcut list replaced, so expected
// values can be built inline in data rows.
OwnService WithShortcuts(OwnService service, const QStringList &shortcuts)
{
    service.shortcuts = shortcuts;
    return service;
}

} // namespace

// Registers OwnService with Qt's meta-type system, which QTest::addColumn<OwnService> and QFETCH
// need to store it in a test row.
Q_DECLARE_METATYPE(OwnService)

class TestServiceFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and each data row, so services stored by one import test never
    // reach the category lists another test reads through OwnServices.
    void cleanup() { ClearOwnServices(); }

    // Each row pairs raw file bytes with the service ReadServiceBytes is expected to produce. The
    // one entry point takes both OpenSearch descriptions and desktop-entry web shortcuts and tells
    // them apart by their content.
    void serviceRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<OwnService>("service");
        // The RSS Url comes first and must be passed over for the text/html one. With no
        // SearchForm, the expected home page is the template's scheme and host with a trailing
        // slash.
        QTest::newRow("ShortName, text/html Url, site root as home page")
            << Description(
                   "<ShortName>Example</ShortName>"
                   "<Url type=\"application/rss+xml\" "
                   "template=\"https://e.example/rss?q={searchTerms}\"/>"
                   "<Url type=\"text/html\" template=\"https://e.example/s?q={searchTerms}\"/>")
            << Service("Example", "https://e.example/", "https://e.example/s?q={searchTerms}");
        // The ShortName " Ex " is expected trimmed to "Ex". moz:SearchForm replaces the derived
        // site root as the home page, and method="GET" in capitals is still accepted.
        QTest::newRow("SearchForm is the home page")
            << Description("<ShortName> Ex "
                           "</ShortName><moz:SearchForm>https://e.example/start</moz:SearchForm>"
                           "<Url type=\"text/html\" method=\"GET\" "
                           "template=\"https://e.example/s?q={searchTerms}\"/>")
            << Service("Ex", "https://e.example/start", "https://e.example/s?q={searchTerms}");
        // The &amp; in the template is XML escaping and reads back as a single &. {inputEncoding}
        // is filled with the declared encoding, and that encoding is also the fourth Service
        // argument, so windows-1251 gives ie=windows-1251.
        QTest::newRow("InputEncoding is the encoding and fills {inputEncoding}")
            << Description(
                   "<ShortName>Ru</ShortName><InputEncoding>windows-1251</InputEncoding>"
                   "<Url type=\"text/html\" "
                   "template=\"http://r.example/?t={searchTerms}&amp;ie={inputEncoding}\"/>")
            << Service("Ru", "http://r.example/",
                       "http://r.example/?t={searchTerms}&ie=windows-1251", "windows-1251");
        // Expected fillings: {count} becomes 20, {startIndex} takes indexOffset 0, the optional
        // {startPage?} becomes 1 and {language} becomes *. Optional unknown parameters, with or
        // without a prefix ({x:extra?}, {who?}), become empty, and only {searchTerms} stays as a
        // placeholder.
        QTest::newRow("defaults of count, startIndex, startPage, language; optional unknown empty")
            << Description(
                   "<ShortName>D</ShortName><Url type=\"text/html\" indexOffset=\"0\" "
                   "template=\"https://d.example/?q={searchTerms}&amp;n={count}&amp;i={startIndex}"
                   "&amp;p={startPage?}&amp;l={language}&amp;x={x:extra?}&amp;y={who?}\"/>")
            << Service("D", "https://d.example/",
                       "https://d.example/?q={searchTerms}&n=20&i=0&p=1&l=*&x=&y=");
        // The suggestions Url comes first and is still skipped; the one with rel="results"
        // supplies the search address.
        QTest::newRow("rel results is taken, suggestions are not")
            << Description("<ShortName>R</ShortName>"
                           "<Url type=\"text/html\" rel=\"suggestions\" "
                           "template=\"https://r.example/sg?q={searchTerms}\"/>"
                           "<Url type=\"text/html\" rel=\"results\" "
                           "template=\"https://r.example/?q={searchTerms}\"/>")
            << Service("R", "https://r.example/", "https://r.example/?q={searchTerms}");
        // With method="get" and Param children, the parameters are appended to the template as a
        // query string in document order. The value "a b" is percent-encoded to a%20b, while
        // {searchTerms} stays a placeholder.
        QTest::newRow("GET parameters as child elements")
            << Description("<ShortName>P</ShortName><Url type=\"text/html\" method=\"get\" "
                           "template=\"https://p.example/search\"><Param name=\"q\" "
                           "value=\"{searchTerms}\"/>"
                           "<Param name=\"src\" value=\"a b\"/></Url>")
            << Service("P", "https://p.example/",
                       "https://p.example/search?q={searchTerms}&src=a%20b");
        // A description in UTF-16, as Windows programs save text.
        const QByteArray utf16 = Description("<ShortName>Wide</ShortName><Url type=\"text/html\" "
                                             "template=\"https://w.example/?q={searchTerms}\"/>")
                                     .replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"");
        // The description is all ASCII, so decoding it as UTF-8 leaves it unchanged and each QChar
        // is one 16-bit unit that splits cleanly into two bytes.
        const QString wide = QString::fromUtf8(utf16);
        // Each copy opens with its byte-order mark, so the reader has to take the byte order from
        // it. Both copies carry the same text and must give the same service.
        QByteArray littleEndian("\xFF\xFE"), bigEndian("\xFE\xFF");
        // Little-endian puts the low byte first and big-endian the high byte first, so '<' (0x3C)
        // becomes 3C 00 in one and 00 3C in the other.
        for (const QChar c : wide) {
            littleEndian += char(c.unicode() & 0xFF);
            littleEndian += char(c.unicode() >> 8);
            bigEndian += char(c.unicode() >> 8);
            bigEndian += char(c.unicode() & 0xFF);
        }
        QTest::newRow("UTF-16 with a byte-order mark, little-endian")
            << littleEndian
            << Service("Wide", "https://w.example/", "https://w.example/?q={searchTerms}");
        QTest::newRow("UTF-16 with a byte-order mark, big-endian")
            << bigEndian
            << Service("Wide", "https://w.example/", "https://w.example/?q={searchTerms}");
        // The same treatment for a desktop entry, little-endian only, shows that the byte-order
        // mark is honoured for web shortcuts and not only for XML.
        QByteArray shortcut("\xFF\xFE");
        // In the C++ literal, "\\\\{@}" is two backslashes followed by {@}. The file therefore
        // holds \\{@}, which the reader is expected to turn into {searchTerms}.
        for (const QChar c : QStringLiteral("[Desktop Entry]\nName=Wide\n"
                                            "Query=https://w.example/?q=\\\\{@}\n")) {
            shortcut += char(c.unicode() & 0xFF);
            shortcut += char(c.unicode() >> 8);
        }
        QTest::newRow("a web shortcut in UTF-16")
            << shortcut
            << Service("Wide", "https://w.example/", "https://w.example/?q={searchTerms}");
        // KDE web shortcuts.
        QTest::newRow("as KDE writes it")
            << QByteArray("[Desktop Entry]\nCharset=\nHidden=false\nKeys=dd,ddg\nName=DuckDuckGo\n"
                          "Name[de]=EnteEnte\nQuery=https://duckduckgo.com/?q=\\\\{@}\n"
                          "Type=Service\nX-KDE-ServiceTypes=SearchProvider\n")
            << WithShortcuts(Service("DuckDuckGo", "https://duckduckgo.com/",
                                     "https://duckduckgo.com/?q={searchTerms}"),
                             {u"dd"_s, u"ddg"_s});
        // Keys are split at commas. "@d", " d d" (with a blank inside) and "d.com" hold characters
        // other than letters and digits and are dropped, leaving only dk.
        QTest::newRow("Keys: only those of letters and digits are shortcuts")
            << QByteArray("[Desktop Entry]\nKeys=@d, d d,d.com,dk\nName=D\n"
                          "Query=https://d.example/?q=\\\\{@}\n")
            << WithShortcuts(
                   Service("D", "https://d.example/", "https://d.example/?q={searchTerms}"),
                   {u"dk"_s});
        // Shortcuts come from a Shortcut element only in the program's own namespace. "s 2" holds
        // a blank and is dropped, like a non-alphanumeric key, leaving s1.
        QTest::newRow("our own Shortcut element")
            << Description("<ShortName>S</ShortName><Url type=\"text/html\" "
                           "template=\"https://s.example/?q={searchTerms}\"/>"
                           "<o:Shortcut xmlns:o=\"http://www.orvanta.example/opensearch/1.0/\">"
                           "s1,s 2</o:Shortcut>")
            << WithShortcuts(
                   Service("S", "https://s.example/", "https://s.example/?q={searchTerms}"),
                   {u"s1"_s});
        // An unprefixed Shortcut falls into the default OpenSearch namespace that Description
        // declares, so it is ignored and the service has no shortcuts.
        QTest::newRow("a Shortcut element of another namespace is not ours")
            << Description("<ShortName>S</ShortName><Url type=\"text/html\" "
                           "template=\"https://s.example/?q={searchTerms}\"/>"
                           "<Shortcut>s1</Shortcut>")
            << Service("S", "https://s.example/", "https://s.example/?q={searchTerms}");
        // In a desktop entry, Charset plays the part of InputEncoding. Here it comes after Query,
        // so the order of keys in the group does not matter.
        QTest::newRow("Charset is the encoding")
            << QByteArray(
                   "[Desktop Entry]\nName=Yandex\nQuery=https://yandex.ru/yandsearch?text=\\\\{@}\n"
                   "Charset=windows-1251\n")
            << Service("Yandex", "https://yandex.ru/",
                       "https://yandex.ru/yandsearch?text={searchTerms}", "windows-1251");
        // The spaced name "cp 1251" must come back in the read service as windows-1251.
        QTest::newRow("Charset as KDE's files write it: cp 1251")
            << QByteArray("[Desktop Entry]\nName=Ru\nQuery=https://r.example/?q=\\\\{@}\n"
                          "Charset=cp 1251\n")
            << Service("Ru", "https://r.example/", "https://r.example/?q={searchTerms}",
                       "windows-1251");
        // Only \{@} is turned into {searchTerms}. Word references such as \{1} and \{2-,"all"} are
        // kept, with the desktop file's doubled backslash undone to one.
        QTest::newRow("words of the query keep KDE's references")
            << QByteArray("[Desktop Entry]\nName=W\n"
                          "Query=https://w.example/\\\\{1}?q=\\\\{2-,\"all\"}\n")
            << Service("W", "https://w.example/", "https://w.example/\\{1}?q=\\{2-,\"all\"}");
    }
    // The error text is compared before the service is checked, so a failing row prints the
    // reader's own message instead of only a null service.
    void serviceRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(OwnService, service);
        const ServiceRead read = ReadServiceBytes(file);
        QCOMPARE(read.error, QString());
        QVERIFY(read.service);
        QCOMPARE(*read.service, service);
    }

    // Each row pairs a file ReadServiceBytes must refuse with its exact message for the user, so
    // any change of wording in the reader must be made in these rows too.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        // A valid text/html Url shared by the rows whose fault lies elsewhere, so each of them can
        // fail only on the check it is meant for.
        const QByteArray url =
            "<Url type=\"text/html\" template=\"https://e.example/?q={searchTerms}\"/>";
        // The only Url uses POST and carries its keyword in a Param, so it is refused rather than
        // read without its parameters.
        QTest::newRow("POST only")
            << Description("<ShortName>P</ShortName><Url type=\"text/html\" method=\"post\" "
                           "template=\"https://p.example/\"><Param name=\"q\" "
                           "value=\"{searchTerms}\"/></Url>")
            << "The description searches only by POST, which cannot be handed to a browser as an "
               "address.";
        QTest::newRow("no text/html")
            << Description("<ShortName>N</ShortName><Url type=\"application/rss+xml\" "
                           "template=\"https://e.example/?q={searchTerms}\"/>")
            << "The description has no search address for web pages (a Url of type text/html).";
        // The XML parser's own message and line number are expected inside the text, so this row
        // depends on that parser's wording.
        QTest::newRow("malformed")
            << QByteArray("<OpenSearchDescription><ShortName>x</Short>")
            << "The file is not well-formed XML (line 1: Opening and ending tag mismatch.).";
        // A document type is refused whenever one is declared, even a single small entity like
        // this one.
        QTest::newRow("a document type could expand without end")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY a \"aaaa\">]>"
                          "<OpenSearchDescription/>")
            << "The file declares a document type, which an OpenSearch description has no use for.";
        // One byte over MaxServiceFileSize, all blanks: blanks alone would otherwise be "neither
        // kind", so the size must be judged before the content. The message is fixed at 256 KiB
        // and has to change along with the constant.
        QTest::newRow("oversized")
            << QByteArray(MaxServiceFileSize + 1, ' ') << "The file is larger than 256 KiB.";
        // Well-formed XML whose root is not OpenSearchDescription.
        QTest::newRow("another XML document")
            << QByteArray("<html><body/></html>") << "The file is not an OpenSearch description.";
        QTest::newRow("no ShortName")
            << Description(url) << "The description gives no name (ShortName).";
        // An encoding name the reader does not know is refused and quoted back as written.
        QTest::newRow("unknown encoding")
            << Description("<ShortName>E</ShortName><InputEncoding>x-nothing</InputEncoding>" + url)
            << "The encoding \"x-nothing\" is not known.";
        // UTF-16 is a known encoding, but it writes ASCII letters in two bytes each. The same rule
        // refuses UTF-7 and, in the IBM037 row, an EBCDIC Charset from a desktop entry.
        QTest::newRow("an encoding that is not ASCII-compatible: UTF-16")
            << Description("<ShortName>E</ShortName><InputEncoding>UTF-16</InputEncoding>" + url)
            << "The encoding \"UTF-16\" does not write letters and digits as ASCII does, which a "
               "search address needs.";
        QTest::newRow("an encoding that is not ASCII-compatible: UTF-7")
            << Description("<ShortName>E</ShortName><InputEncoding>UTF-7</InputEncoding>" + url)
            << "The encoding \"UTF-7\" does not write letters and digits as ASCII does, which a "
               "search address needs.";
        QTest::newRow("an encoding that is not ASCII-compatible: EBCDIC")
            << QByteArray(
                   "[Desktop Entry]\nName=C\nQuery=https://c.example/?q=\\\\{@}\nCharset=IBM037\n")
            << "The encoding \"IBM037\" does not write letters and digits as ASCII does, which a "
               "search address needs.";
        // {apiKey} has no question mark, so it is required. Unlike the optional unknowns in
        // serviceRead, it cannot be left empty, and the whole description is refused.
        QTest::newRow("required unknown parameter")
            << Description("<ShortName>U</ShortName><Url type=\"text/html\" "
                           "template=\"https://u.example/?q={searchTerms}&amp;k={apiKey}\"/>")
            << "The search address asks for \"{apiKey}\", which is not known.";
        // A template without {searchTerms} has nowhere to put the keyword.
        QTest::newRow("no keyword place")
            << Description("<ShortName>K</ShortName><Url type=\"text/html\" "
                           "template=\"https://k.example/\"/>")
            << "The search address has no place for the keyword ({searchTerms}).";
        // Only http and https are accepted. javascript: here and file: in a shortcut below get the
        // same message.
        QTest::newRow("javascript")
            << Description("<ShortName>J</ShortName><Url type=\"text/html\" "
                           "template=\"javascript:go('{searchTerms}')\"/>")
            << "The search address must begin with http:// or https://.";
        // A lone \{ is not a keyword place. For a shortcut, the message names \{@} rather than
        // {searchTerms}.
        QTest::newRow("shortcut without a reference")
            << QByteArray("[Desktop Entry]\nName=W\nQuery=https://w.example/?a=\\\\{\n")
            << "The shortcut's Query has no place for the keyword (\\{@}).";
        QTest::newRow("shortcut with file address")
            << QByteArray("[Desktop Entry]\nName=F\nQuery=file:///tmp/\\\\{@}\n")
            << "The search address must begin with http:// or https://.";
        // For a desktop entry an unknown Charset is called a "character set", where the OpenSearch
        // rows say "encoding", so the wording follows the kind of file.
        QTest::newRow("shortcut with unknown charset")
            << QByteArray(
                   "[Desktop Entry]\nName=C\nQuery=https://c.example/?q=\\\\{@}\nCharset=nope\n")
            << "The character set \"nope\" is not known.";
        // Five bytes that are neither XML nor a desktop entry with a Query.
        QTest::newRow("neither kind") << QByteArray("hello")
                                      << "The file is neither an OpenSearch description nor a web "
                                         "shortcut (a desktop entry with a Query).";
    }
    // The service must be absent and the message must match exactly.
    void refused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        const ServiceRead read = ReadServiceBytes(file);
        QVERIFY(!read.service);
        QCOMPARE(read.error, error);
    }

    // Every way in refuses a file one byte over the limit, even one that would
    // read as a service; a file of exactly the limit is read.
    void sizeLimitHoldsForEveryReader_data()
    {
        // reader numbers the four entry points in the order of readers[], and the test function's
        // switch uses the same numbers.
        QTest::addColumn<int>("reader");
        QTest::addColumn<QByteArray>("file");
        const QByteArray description = Description(
            "<ShortName>S</ShortName>"
            "<Url type=\"text/html\" template=\"https://s.example/?q={searchTerms}\"/>");
        // Both files are minimal valid ones and read to the same search address, so one check in
        // the test function serves every reader.
        const QByteArray shortcut = "[Desktop Entry]\nName=S\nQuery=https://s.example/?q=\\\\{@}\n";
        const char *const readers[] = {"OpenSearch", "web shortcut", "either by content", "a file"};
        for (int reader = 0; reader < 4; ++reader) {
            // Only reader 1 (the web-shortcut reader) gets the shortcut; the OpenSearch reader and
            // the two that judge by content are all given the description.
            const QByteArray &file = reader == 1 ? shortcut : description;
            QTest::addRow("%s", readers[reader]) << reader << file;
        }
    }
    // For each reader, a file of exactly MaxServiceFileSize bytes must be read and one byte more
    // refused, so the limit includes its own value.
    void sizeLimitHoldsForEveryReader()
    {
        QFETCH(int, reader);
        QFETCH(QByteArray, file);
        // The directory is used only by reader 3, which goes through a real file on disk; it is
        // deleted when the function returns.
        QTemporaryDir dir;
        // Every branch returns a ServiceRead, so the lambda's return type is deduced. Reader 3
        // matches no case, falls out of the switch, writes the bytes to a file and reads them back
        // through ReadServiceFile.
        const auto read = [&](const QByteArray &bytes) {
            switch (reader) {
            case 0:
                return ReadOpenSearch(bytes);
            case 1:
                return ReadWebShortcut(bytes);
            case 2:
                return ReadServiceBytes(bytes);
            }
            const QString path = dir.filePath(u"service"_s);
            writeBytes(path, bytes);
            return ReadServiceFile(path);
        };
        // Padded with blank lines, which neither kind of file minds.
        const QByteArray atLimit = file + QByteArray(MaxServiceFileSize - file.size(), '\n');
        const ServiceRead fits = read(atLimit);
        QCOMPARE(fits.error, QString());
        QVERIFY(fits.service);
        QCOMPARE(fits.service->searchAddress, u"https://s.example/?q={searchTerms}"_s);

        // One more newline makes MaxServiceFileSize + 1 bytes: the same content that was read a
        // moment ago must now be refused for its size alone.
        const ServiceRead over = read(atLimit + '\n');
        QVERIFY(!over.service);
        QCOMPARE(over.error, u"The file is larger than 256 KiB."_s);
    }

    // Imports a description, a web shortcut and a broken XML file into category 2. It then imports
    // a renamed description to check how a name clash is settled without and with a callback that
    // decides.
    void importAddsToTheCategoryAndDuplicatesAskFirst()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.xml"));
        const QString b = dir.filePath(QStringLiteral("b.desktop"));
        const QString bad = dir.filePath(QStringLiteral("bad.xml"));
        writeBytes(a, Description("<ShortName>A</ShortName><Url type=\"text/html\" "
                                  "template=\"https://a.example/?q={searchTerms}\"/>"));
        writeBytes(b, "[Desktop Entry]\nName=B\nQuery=https://b.example/?q=\\\\{@}\n");
        writeBytes(bad, "<OpenSearchDescription>");
        // The bad file does not stop the others: two services are added, and its failure becomes
        // one message that starts with the file's path and ": ".
        ImportReport report = ImportServiceFiles({a, b, bad}, 2);
        QCOMPARE(report.added.size(), 2);
        QCOMPARE(report.messages.size(), 1);
        QVERIFY(report.messages.first().startsWith(bad +
                                                   QLatin1String(": The file is not well-formed")));
        QCOMPARE(OwnServices(2).size(), 2);
        // Services are appended in the order of the file list, so B from the second file sits at
        // index 1.
        QCOMPARE(OwnServices(2)[1].name, QStringLiteral("B"));

        // The same name again: kept without a yes, replaced with one.
        writeBytes(a, Description("<ShortName>a</ShortName><Url type=\"text/html\" "
                                  "template=\"https://a2.example/?q={searchTerms}\"/>"));
        // "a" clashes with the stored "A" although the case differs. Without a callback, the
        // stored service is kept and the file gets a message.
        report = ImportServiceFiles({a}, 2);
        QCOMPARE(report.messages,
                 QStringList{a + QLatin1String(": \"A\" is already there; left as it was.")});
        // The stored address is unchanged, so the clashing file was not written in.
        QCOMPARE(OwnServices(2)[0].searchAddress,
                 QStringLiteral("https://a.example/?q={searchTerms}"));
        // The callback gets the stored service first and the incoming one second. It answers yes
        // only for that exact pair, and asked proves it was called once.
        int asked = 0;
        report =
            ImportServiceFiles({a}, 2, [&](const OwnService &existing, const OwnService &incoming) {
                ++asked;
                return existing.name == QLatin1String("A") && incoming.name == QLatin1String("a");
            });
        QCOMPARE(asked, 1);
        // Replacing keeps the count at two and updates index 0 in place instead of appending.
        QCOMPARE(OwnServices(2).size(), 2);
        QCOMPARE(OwnServices(2)[0].searchAddress,
                 QStringLiteral("https://a2.example/?q={searchTerms}"));
    }

    // A shortcut another service of any category has is not imported with
    // the service; the service is, with a line saying which shortcut it lost.
    void importedShortcutsTakenElsewhereAreLeftOut()
    {
        // Category 1 holds Wikipedia with wp while the imports go to category 2, so this checks
        // clashes across categories.
        SetOwnServices(1, {WithShortcuts(Service("Wikipedia", "https://en.wikipedia.org/",
                                                 "https://en.wikipedia.org/?search=%s"),
                                         {u"wp"_s})});
        QTemporaryDir dir;
        const QString w = dir.filePath(QStringLiteral("w.desktop"));
        // WP differs from wp only in case and still clashes; wpi is free at this point.
        writeBytes(w, "[Desktop Entry]\nName=Wiki Pics\nKeys=WP,wpi\n"
                      "Query=https://pics.example/?q=\\\\{@}\n");
        const QString x = dir.filePath(QStringLiteral("x.desktop"));
        // x asks for wpi, which w takes earlier in the same import call, so shortcuts added
        // earlier in one call already count as taken.
        writeBytes(x, "[Desktop Entry]\nName=Other Pics\nKeys=wpi,op\n"
                      "Query=https://other.example/?q=\\\\{@}\n");
        // Both services are added; only the clashing shortcuts are left out.
        const ImportReport report = ImportServiceFiles({w, x}, 2);
        QCOMPARE(report.added.size(), 2);
        // Each message names the shortcut's owner and, in parentheses, its category: Pages for
        // category 1 and Images for category 2 here.
        QCOMPARE(report.messages,
                 (QStringList{w + u": The shortcut \"WP\" is already used by Wikipedia (Pages). "
                                  "It was imported without it."_s,
                              x + u": The shortcut \"wpi\" is already used by Wiki Pics "
                                  "(Images). It was imported without it."_s}));
        QCOMPARE(OwnServices(2)[0].shortcuts, QStringList{u"wpi"_s});
        QCOMPARE(OwnServices(2)[1].shortcuts, QStringList{u"op"_s});
        // The earlier owner keeps its shortcut.
        QCOMPARE(OwnServices(1)[0].shortcuts, QStringList{u"wp"_s});

        // Replacing a service, the shortcuts it had are free for the new one.
        writeBytes(w, "[Desktop Entry]\nName=Wiki Pics\nKeys=wpi\n"
                      "Query=https://pics2.example/?q=\\\\{@}\n");
        // With the callback saying yes, Wiki Pics is replaced. Its own wpi is not counted as taken
        // by another service, so no message is expected.
        const ImportReport again =
            ImportServiceFiles({w}, 2, [](const OwnService &, const OwnService &) { return true; });
        // If messages do appear, they are printed so the failure shows which clash was reported.
        QVERIFY2(again.messages.isEmpty(), qPrintable(again.messages.join(u'\n')));
        QCOMPARE(OwnServices(2)[0].shortcuts, QStringList{u"wpi"_s});
    }

    // Exports three services, checks the file names and the refusal of the one without a search
    // address, then reads the files back and compares them with what went out.
    void exportedDescriptionsReadBackAsTheSameService()
    {
        QTemporaryDir dir;
        // The two "Ru / News" services force a numbered second file. %s and SEARCH_WORD are the
        // keyword placeholders that come back as {searchTerms}, and the first service has two
        // shortcuts, one of them in Cyrillic.
        const QList<OwnService> services{
            WithShortcuts(Service("Ru / News", "https://r.example/start",
                                  "https://r.example/?t=%s&x=1", "windows-1251"),
                          {u"rn"_s, u"\u0440\u043d"_s}),
            Service("Ru / News", "https://r2.example/", "https://r2.example/?t=SEARCH_WORD"),
            Service("Home", "https://h.example/", QString())};
        QStringList written;
        // The returned messages cover the services that were not written, and written receives the
        // paths of the files made, in service order.
        const QStringList messages = ExportServices(services, dir.path(), &written);
        QCOMPARE(messages,
                 QStringList{QStringLiteral(
                     "\"Home\" has no search address; an OpenSearch description needs one.")});
        // The blanks and the slash each become an underscore, so "Ru / News" gives Ru___News. The
        // second service with that stem gets -2 instead of overwriting the first.
        QCOMPARE(written, (QStringList{dir.filePath(QStringLiteral("Ru___News.xml")),
                                       dir.filePath(QStringLiteral("Ru___News-2.xml"))}));
        const ServiceRead first = ReadServiceFile(written[0]);
        QVERIFY(first.service);
        // Read back, the service matches the original in every compared field except the
        // placeholder, which is now {searchTerms}.
        QCOMPARE(*first.service,
                 WithShortcuts(Service("Ru / News", "https://r.example/start",
                                       "https://r.example/?t={searchTerms}&x=1", "windows-1251"),
                               {u"rn"_s, u"\u0440\u043d"_s}));
        // In an element of our own namespace, which other readers skip.
        QVERIFY(readBytes(written[0])
                    .contains("<orvanta:Shortcut "
                              "xmlns:orvanta=\"http://www.orvanta.example/opensearch/1.0/\">"
                              "rn,\xD1\x80\xD0\xBD</orvanta:Shortcut>"));
        // A service without shortcuts gets no Shortcut element at all.
        QVERIFY(!readBytes(written[1]).contains("Shortcut"));
        const ServiceRead second = ReadServiceFile(written[1]);
        QVERIFY(second.service);
        QCOMPARE(second.service->searchAddress,
                 QStringLiteral("https://r2.example/?t={searchTerms}"));
    }

    // The export writes only what the import reads back: every place for the
    // keyword as {searchTerms}; characters XML cannot carry are refused with
    // a message, not written.
    void exportWritesOnlyWhatReadsBack()
    {
        QTemporaryDir dir;
        // Only Twice and Return are meant to be written. Twice mixes two forms of keyword place
        // with an unknown {x}; the next two hold a noncharacter and a lone surrogate; Words uses a
        // word reference; Long would pass the size limit once written.
        const QList<OwnService> services{
            Service("Twice", "https://t.example/", "https://t.example/%s/?q={searchTerms}&r={x}"),
            Service(u"Not\uFFFEa character", "https://n.example/", "https://n.example/?q=%s"),
            Service("Half", "https://h.example/", u"https://h.example/?q=%s&x="_s + QChar(0xD800)),
            // A reference after the keyword, its default holding a blank.
            Service("Words", "https://w.example/", "https://w.example/?q=%s&r=\\{2=\"a b\"}"),
            Service("Long", "https://l.example/",
                    u"https://l.example/?q=%s&"_s + QString(MaxServiceFileSize, u'x')),
            // A carriage return the address check lets through (in a
            // reference) comes back as it was, not as a line feed.
            Service("Return", "https://c.example/\\{a\rb}", "https://c.example/?q=%s")};
        QStringList written;
        // The messages come in the order of the services.
        const QStringList messages = ExportServices(services, dir.path(), &written);
        QCOMPARE(messages,
                 (QStringList{
                     u"\"Not\uFFFEa character\" holds characters an OpenSearch description "
                     "cannot carry."_s,
                     u"\"Half\" holds characters an OpenSearch description cannot carry."_s,
                     u"\"Words\" takes the keyword apart into words (a web shortcut's "
                     "references), which an OpenSearch description cannot say."_s,
                     u"\"Long\" is too long for an OpenSearch description of at most 256 KiB."_s}));
        // The four refused services leave no file, and the two that pass keep their own names.
        QCOMPARE(written, (QStringList{dir.filePath(QStringLiteral("Twice.xml")),
                                       dir.filePath(QStringLiteral("Return.xml"))}));
        const ServiceRead read = ReadServiceFile(written[0]);
        QCOMPARE(read.error, QString());
        // %s also becomes {searchTerms}, while the literal {x} is percent-escaped to %7Bx%7D. It
        // therefore reads back as plain text, not as an unknown required parameter.
        QCOMPARE(*read.service,
                 Service("Twice", "https://t.example/",
                         "https://t.example/{searchTerms}/?q={searchTerms}&r=%7Bx%7D"));
        const ServiceRead back = ReadServiceFile(written[1]);
        QVERIFY2(back.service, qPrintable(back.error));
        // The carriage return in the home page survives the round trip. Plain XML reading would
        // turn a raw one into a line feed, so the export has to escape it.
        QCOMPARE(back.service->homePage, u"https://c.example/\\{a\rb}"_s);
    }
};

// Builds a main that starts a QCoreApplication without a GUI and runs the test class.
QTEST_GUILESS_MAIN(TestServiceFiles)
#include "test_servicefiles.moc"
