// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Own services and hidden built-in services in the settings file: the lines
// written, what a hand-edited file gives, and that a file without them is
// left alone.
#include "catalogue/ownServices.h"
#include "keywords/keywordHistory.h"
#include "settings/settings.h"
#include "tests/support/testFiles.h"
#include "tests/support/ownServiceBuilder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The lines of the file from the first one that begins with `from` on.
QList<QByteArray> LinesFrom(const QString &path, const QByteArray &from)
{
    QList<QByteArray> lines = textLines(path);
    while (!lines.isEmpty() && !lines.first().startsWith(from))
        lines.removeFirst();
    return lines;
}

// What the user does between loading and saving.
enum class Change {
    Nothing,
    Rename,
    DropPicture,
    NewSearch,
    RemoveFirst,
    RemoveLast,
    MoveDown,
    Add,
    GiveShortcuts,
    DropShortcuts
};

// Two services as a person keeps them: a comment and a key of their own
// inside the first, a blank line after it, a comment before the next.
const QByteArray Alpha = "[Type1 Service 1]\n"
                         "; my favourite\n"
                         "Name=Alpha\n"
                         "Icon=alpha.png\n"
                         "HomePage=https://a.example/\n"
                         "Search=https://a.example/?q={searchTerms}\n"
                         "\n";
const QByteArray Beta = "; the next one is new\n"
                        "[Type1 Service 2]\n"
                        "Name=Beta\n"
                        "Search=https://b.example/?q=%s\n";
const QByteArray Gamma = "[Type1 Service 3]\n"
                         "Name=Gamma\n"
                         "HomePage=https://g.example/\n"
                         "Search=https://g.example/?q=%s\n"
                         "Encoding=UTF-8\n";

} // namespace

Q_DECLARE_METATYPE(Change)

class TestServiceSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("orvanta.ini")); }

private Q_SLOTS:
    void cleanup()
    {
        ClearOwnServices();
        ClearKeywordHistory();
        QFile::remove(path());
    }

    void savedInSectionsOfTheirOwnAndReadBack()
    {
        SetHiddenRows(1, {5, 2});
        SetOwnServices(1, {Service(QStringLiteral("Example"), QStringLiteral("https://e.example/"),
                                   QStringLiteral("https://e.example/?q={searchTerms}"))});
        OwnService ru =
            Service(QStringLiteral("Ru"), QStringLiteral("https://ru.example/"),
                    QStringLiteral("https://ru.example/?text=%s"), QStringLiteral("windows-1251"));
        ru.picture = QStringLiteral("/home/me/ru.png");
        SetOwnServices(4, {ru, Service(QStringLiteral("Home"), QStringLiteral("https://h.example/"),
                                       QString())});
        SaveSettingsTo(path());
        QCOMPARE(LinesFrom(path(), "[Type1 Service"),
                 (QList<QByteArray>{
                     "[Type1 Service 1]",
                     "Name=Example",
                     "HomePage=https://e.example/",
                     "Search=https://e.example/?q={searchTerms}",
                     "Encoding=UTF-8",
                     "[Type4 Service 1]",
                     "Name=Ru",
                     "HomePage=https://ru.example/",
                     "Search=https://ru.example/?text=%s",
                     "Encoding=windows-1251",
                     "Picture=/home/me/ru.png",
                     "[Type4 Service 2]",
                     "Name=Home",
                     "HomePage=https://h.example/",
                     "Search=",
                     "Encoding=UTF-8",
                     "[Hidden Services]",
                     "Type1=http://www.google.com/ http://www.teoma.com/",
                 }));

        const QList<OwnService> pages = OwnServices(1);
        const QList<OwnService> peoples = OwnServices(4);
        ClearOwnServices();
        LoadSettingsFrom(path());
        QCOMPARE(HiddenRows(1), (QList<int>{2, 5}));
        QCOMPARE(OwnServices(1), pages);
        QCOMPARE(OwnServices(4), peoples);
        for (const int c : {2, 3, 5, 6})
            QVERIFY(OwnServices(c).isEmpty() && HiddenRows(c).isEmpty());
    }

    // The file around the sections is what the program writes for no
    // keywords; every row saves twice, and the second save changes nothing.
    void savingChangesOnlyTheLinesOfWhatChanged_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QByteArray>("after");

        const QByteArray handMade = "[Type1 Service 7]\n"
                                    "; found on a forum\n"
                                    "Name=Second\n"
                                    "Search=https://b.example/?q=SEARCH_WORD\n"
                                    "Icon=second.png\n"
                                    "\n"
                                    "[type1 service 3]\n"
                                    "Name=First\n"
                                    "HomePage=https://a.example/\n"
                                    "Search=https://a.example/find\n"
                                    "  Encoding = windows-1252  \n"
                                    "[Type1 Service 4]\n"
                                    "Name=Bad\n"
                                    "Search=javascript:alert(%s)\n"
                                    "; the end\n"
                                    "[Hidden Services]\n"
                                    "Type1=http://unknown.example/ http://www.teoma.com/\n";
        QTest::newRow("nothing changed: every byte stays")
            << handMade << Change::Nothing << handMade;
        QTest::newRow("nothing changed, two sections of one number: none renumbered")
            << QByteArray("[Type1 Service 01]\nName=One\nSearch=https://one.example/?q=%s\n"
                          "[Type1 Service 1]\nName=Two\nSearch=https://two.example/?q=%s\n")
            << Change::Nothing
            << QByteArray("[Type1 Service 01]\nName=One\nSearch=https://one.example/?q=%s\n"
                          "[Type1 Service 1]\nName=Two\nSearch=https://two.example/?q=%s\n");
        QTest::newRow("nothing changed, names with a form feed: neither moved nor erased")
            << QByteArray("[Type1 Service 1\f]\nName=One\nSearch=https://one.example/?q=%s\n"
                          "[Type1 Service 2\f]\nName=Bad\nSearch=javascript:alert(%s)\n")
            << Change::Nothing
            << QByteArray("[Type1 Service 1\f]\nName=One\nSearch=https://one.example/?q=%s\n"
                          "[Type1 Service 2\f]\nName=Bad\nSearch=javascript:alert(%s)\n");
        QTest::newRow("nothing changed, own lines in the sections")
            << Alpha + Beta << Change::Nothing << Alpha + Beta;
        QTest::newRow("a service renamed: its Name line only")
            << Alpha + Beta << Change::Rename
            << QByteArray(Alpha).replace("Alpha", "Alpha Two") + Beta;
        QTest::newRow("a line end of the file's own stays")
            << QByteArray("[Type1 Service 1]\r\nName=Alpha\r\nIcon=a.png\r\n"
                          "Search=https://a.example/?q=%s\r\n")
            << Change::Rename
            << QByteArray("[Type1 Service 1]\r\nName=Alpha Two\r\nIcon=a.png\r\n"
                          "Search=https://a.example/?q=%s\r\n");
        QTest::newRow("a picture taken away: its line stays, empty")
            << QByteArray("[Type1 Service 1]\nName=Alpha\nPicture=/p/a.png\nIcon=a.png\n"
                          "Search=https://a.example/?q=%s\n")
            << Change::DropPicture
            << QByteArray("[Type1 Service 1]\nName=Alpha\nPicture=\nIcon=a.png\n"
                          "Search=https://a.example/?q=%s\n");
        QTest::newRow("a new address: the home page it gave is written, after the last key")
            << Beta + "Icon=b.png\n\n; end\n"
            << Change::NewSearch
            << QByteArray(Beta).replace("b.example/?q", "find.example/?q") +
                   "Icon=b.png\nHomePage=https://b.example/\n\n; end\n";
        QTest::newRow("a service removed: its own lines and the blank after them")
            << Alpha + Beta << Change::RemoveFirst << Beta;
        QTest::newRow("the last one removed: the comment before it stays")
            << Alpha + Beta << Change::RemoveLast << Alpha + "; the next one is new\n";
        QTest::newRow("a service moved down: its section gets the next number, its lines stay")
            << Alpha + Beta + Gamma << Change::MoveDown
            << Alpha + QByteArray(Beta).replace("Service 2", "Service 4") + Gamma;
        QTest::newRow("a new service: a section after the others, written once")
            << Alpha + Beta << Change::Add << Alpha + Beta + Gamma;
        QTest::newRow("shortcuts given: one line, after the last key")
            << Alpha + Beta << Change::GiveShortcuts
            << QByteArray(Alpha).replace("\n\n", "\nShortcut=al,a1\n\n") + Beta;
        QTest::newRow("shortcuts kept as the file has them, bad entries and all")
            << QByteArray(Beta) + "Shortcut= al , a l,\n"
            << Change::Nothing << QByteArray(Beta) + "Shortcut= al , a l,\n";
        QTest::newRow("shortcuts taken away: the line goes")
            << QByteArray(Beta) + "Shortcut=al\nIcon=b.png\n"
            << Change::DropShortcuts << QByteArray(Beta) + "Icon=b.png\n";
        QTest::newRow("a new service after a gap: numbered after the last")
            << Alpha + QByteArray(Beta).replace("Service 2", "Service 5") << Change::Add
            << Alpha + QByteArray(Beta).replace("Service 2", "Service 5") +
                   QByteArray(Gamma).replace("Service 3", "Service 6");
    }
    void savingChangesOnlyTheLinesOfWhatChanged()
    {
        QFETCH(QByteArray, before);
        QFETCH(Change, change);
        QFETCH(QByteArray, after);
        // The keyword sections, as saving writes them where there are none.
        SaveSettingsTo(path());
        const QByteArray keywords = readBytes(path());
        writeBytes(path(), keywords + before);

        LoadSettingsFrom(path());
        QList<OwnService> services = OwnServices(1);
        QVERIFY(!services.isEmpty());
        switch (change) {
        case Change::Nothing:
            break;
        case Change::Rename:
            services[0].name = QStringLiteral("Alpha Two");
            break;
        case Change::DropPicture:
            services[0].picture.clear();
            break;
        case Change::NewSearch:
            services[0].searchAddress = QStringLiteral("https://find.example/?q=%s");
            break;
        case Change::RemoveFirst:
            services.removeFirst();
            break;
        case Change::RemoveLast:
            services.removeLast();
            break;
        case Change::MoveDown:
            services.move(1, 2);
            break;
        case Change::Add:
            services << Service(QStringLiteral("Gamma"), QStringLiteral("https://g.example/"),
                                QStringLiteral("https://g.example/?q=%s"));
            break;
        case Change::GiveShortcuts:
            services[0].shortcuts = QStringList{QStringLiteral("al"), QStringLiteral("a1")};
            break;
        case Change::DropShortcuts:
            services[0].shortcuts.clear();
            break;
        }
        SetOwnServices(1, services);
        const QList<OwnService> saved = OwnServices(1);
        for (int save = 1; save <= 2; ++save) {
            SaveSettingsTo(path());
            const QByteArray file = readBytes(path());
            QVERIFY(file.startsWith(keywords));
            QCOMPARE(file.mid(keywords.size()), after);
        }

        ClearOwnServices();
        LoadSettingsFrom(path());
        QCOMPARE(OwnServices(1), saved);
    }

    // A section's shortcuts as loading takes them: entries that are no
    // shortcut are left out, and one an earlier service of any category
    // has stays that service's; the service itself is kept either way.
    void shortcutsLoaded_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("pages");    // "Name:shortcuts" of Pages
        QTest::addColumn<QStringList>("software"); // and of Software

        const QByteArray a = "[Type1 Service 1]\nName=A\nSearch=https://a.example/?q=%s\n";
        const QByteArray b = "[Type6 Service 1]\nName=B\nSearch=https://b.example/?q=%s\n";
        QTest::newRow("none") << a + b << QStringList{u"A:"_s} << QStringList{u"B:"_s};
        QTest::newRow("two, blanks trimmed") << a + "Shortcut= wp , wiki\n" + b
                                             << QStringList{u"A:wp,wiki"_s} << QStringList{u"B:"_s};
        QTest::newRow("bad entries dropped, the good one and the service kept")
            << a + "Shortcut=w p,!wp,wp,w-p,,\n" + b << QStringList{u"A:wp"_s}
            << QStringList{u"B:"_s};
        QTest::newRow("only bad entries: the service without shortcuts")
            << a + "Shortcut=@bookmarks\n" + b << QStringList{u"A:"_s} << QStringList{u"B:"_s};
        QTest::newRow("letters of other scripts and digits")
            << a + "Shortcut=\xD0\xB2\xD0\xBF,w2\n" + b << QStringList{u"A:\u0432\u043f,w2"_s}
            << QStringList{u"B:"_s};
        QTest::newRow("taken in another category: the first keeps it, in any letter case")
            << a + "Shortcut=wp\n" + b + "Shortcut=WP,bb\n"
            << QStringList{u"A:wp"_s} << QStringList{u"B:bb"_s};
    }
    void shortcutsLoaded()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, software);
        writeBytes(path(), file);
        LoadSettingsFrom(path());
        const auto shown = [](int c) {
            QStringList list;
            for (const OwnService &s : OwnServices(c))
                list << s.name + u':' + s.shortcuts.join(u',');
            return list;
        };
        QCOMPARE(shown(1), pages);
        QCOMPARE(shown(6), software);
    }

    void handEditedFile()
    {
        writeBytes(path(), "[type2 service 7]\n"
                           "Name=Second\n"
                           "Search=https://b.example/?q=SEARCH_WORD\n"
                           "[Type2 Service 3]\n"
                           "Name=First\n"
                           "HomePage=https://a.example/\n"
                           "Search=https://a.example/find\n"
                           "[Type2 Service 4]\n"
                           "Name=Bad\n"
                           "Search=javascript:alert(%s)\n"
                           "[Hidden Services]\n"
                           "Type2=http://www.fotosearch.com/ http://unknown.example/\n");
        LoadSettingsFrom(path());
        // Ordered by number; no placeholder keeps the home page only; a missing
        // home page is the site root; the unusable section is left out.
        QCOMPARE(
            OwnServices(2),
            (QList<OwnService>{
                Service(QStringLiteral("First"), QStringLiteral("https://a.example/"), QString()),
                Service(QStringLiteral("Second"), QStringLiteral("https://b.example/"),
                        QStringLiteral("https://b.example/?q=SEARCH_WORD"))}));
        QCOMPARE(HiddenRows(2), QList<int>{3});

        SaveSettingsTo(path());
        // The unusable section stays as it was, and keeps its name; the
        // others keep theirs while their order holds.
        const QList<QByteArray> lines = textLines(path());
        const qsizetype bad = lines.indexOf("[Type2 Service 4]");
        QVERIFY(bad >= 0);
        QCOMPARE(lines.mid(bad, 3), (QList<QByteArray>{"[Type2 Service 4]", "Name=Bad",
                                                       "Search=javascript:alert(%s)"}));
        QCOMPARE(lines.count("[Type2 Service 1]"), 0);
        QCOMPARE(lines.count("[Type2 Service 3]"), 1);
        QCOMPARE(lines.count("[type2 service 7]"), 1);

        // A new one comes after the last one's number.
        QList<OwnService> images = OwnServices(2);
        images << Service(QStringLiteral("Third"), QStringLiteral("https://c.example/"),
                          QStringLiteral("https://c.example/?q=%s"));
        SetOwnServices(2, images);
        SaveSettingsTo(path());
        QCOMPARE(
            LinesFrom(path(), "[Type2 Service 8]"),
            (QList<QByteArray>{"[Type2 Service 8]", "Name=Third", "HomePage=https://c.example/",
                               "Search=https://c.example/?q=%s", "Encoding=UTF-8"}));
    }

    // Which sections hold services: "Type", a category, " Service " and a
    // number of one to nine digits, in any letter case.
    void sectionsOfServicesAreKnownByTheirNames_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<int>("category"); // 0: none
        QTest::newRow("as written") << QByteArray("Type1 Service 1") << 1;
        QTest::newRow("any letter case") << QByteArray("tYPE6 sERVICE 7") << 6;
        QTest::newRow("blanks around") << QByteArray(" Type3 Service 4\t") << 3;
        QTest::newRow("nine digits, zeros first") << QByteArray("Type2 Service 000000009") << 2;
        QTest::newRow("ten digits") << QByteArray("Type2 Service 1000000000") << 0;
        QTest::newRow("no number") << QByteArray("Type2 Service") << 0;
        QTest::newRow("a seventh category") << QByteArray("Type7 Service 1") << 0;
        QTest::newRow("category 0") << QByteArray("Type0 Service 1") << 0;
        QTest::newRow("two blanks") << QByteArray("Type1  Service 1") << 0;
        QTest::newRow("a sign") << QByteArray("Type1 Service +1") << 0;
        QTest::newRow("more after the number") << QByteArray("Type1 Service 1a") << 0;
        QTest::newRow("Arabic-Indic digit") << QByteArray("Type1 Service \xD9\xA1") << 0;
        QTest::newRow("another section") << QByteArray("Type1") << 0;
    }
    void sectionsOfServicesAreKnownByTheirNames()
    {
        QFETCH(QByteArray, section);
        QFETCH(int, category);
        writeBytes(path(), "[" + section + "]\nName=S\nSearch=https://s.example/?q=%s\n");
        LoadSettingsFrom(path());
        for (int c = 1; c <= CategoryCount; ++c)
            QCOMPARE(OwnServices(c).size(), c == category ? 1 : 0);
    }

    // A host the URL parser refuses would give the home page "https:/", and
    // the service would be gone after the next start: such a section is no
    // service, and stays in the file as it is.
    void aSectionWhoseHostTheParserRefusesStaysAsItIs()
    {
        const QByteArray tilde = "[Type3 Service 1]\n"
                                 "Name=Tilde\n"
                                 "Search=https://a~b.example/?q={searchTerms}\n"
                                 "Encoding=UTF-8\n";
        writeBytes(path(), tilde + "[Type3 Service 2]\nName=Plain\n"
                                   "Search=https://plain.example/?q={searchTerms}\n");
        LoadSettingsFrom(path());
        QCOMPARE(OwnServices(3),
                 (QList<OwnService>{
                     Service(QStringLiteral("Plain"), QStringLiteral("https://plain.example/"),
                             QStringLiteral("https://plain.example/?q={searchTerms}"))}));
        SaveSettingsTo(path());
        const QByteArray saved = readBytes(path());
        QVERIFY2(saved.contains(tilde), saved.constData());
        QVERIFY(!saved.contains("HomePage=https:/\n"));
    }

    void removingEverythingRemovesTheSections()
    {
        SetHiddenRows(6, {1});
        SetOwnServices(6, {Service(QStringLiteral("S"), QStringLiteral("https://s.example/"),
                                   QStringLiteral("https://s.example/?q=%s"))});
        SaveSettingsTo(path());
        ClearOwnServices();
        SaveSettingsTo(path());
        const QList<QByteArray> lines = textLines(path());
        QCOMPARE(lines.size(), 61 + 7);
        QCOMPARE(lines.last(), QByteArray("Default=0"));
    }

    void aFileWithoutThemIsWrittenAsBefore()
    {
        const QByteArray before = "; mine\n[Option]\nBanner=1\n[Unknown]\nx=1\n";
        writeBytes(path(), before);
        LoadSettingsFrom(path());
        SaveSettingsTo(path());
        const QByteArray once = readBytes(path());
        QVERIFY(!once.contains("Service"));
        LoadSettingsFrom(path());
        SaveSettingsTo(path());
        QCOMPARE(readBytes(path()), once);
    }
};

QTEST_GUILESS_MAIN(TestServiceSettings)
#include "test_servicesettings.moc"
