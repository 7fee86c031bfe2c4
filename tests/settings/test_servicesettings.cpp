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

} // namespace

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
        // The unusable section stays as it was, and keeps its name.
        const QList<QByteArray> lines = textLines(path());
        const qsizetype bad = lines.indexOf("[Type2 Service 4]");
        QVERIFY(bad >= 0);
        QCOMPARE(lines.mid(bad, 3), (QList<QByteArray>{"[Type2 Service 4]", "Name=Bad",
                                                       "Search=javascript:alert(%s)"}));
        QCOMPARE(lines.count("[Type2 Service 1]"), 1);
        QCOMPARE(lines.count("[Type2 Service 2]"), 1);
        QCOMPARE(lines.count("[Type2 Service 3]"), 0);
        QCOMPARE(lines.count("[type2 service 7]"), 0);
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
                 (QList<OwnService>{Service(QStringLiteral("Plain"),
                                            QStringLiteral("https://plain.example/"),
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
