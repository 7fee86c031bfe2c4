// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which options a browser gets, by the family its program belongs to: the
// argument lists of the starts for one window, a private window, both and
// neither.
#include "launch/browserFamily.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

using Starts = QList<QStringList>;

const QString A = u"http://search.example/?q=tide+tables"_s;
const QString B = u"http://find.example/s?p=tide+tables&x=1"_s;
const QString C = u"http://www.alltheweb.com/search?q=tide+tables"_s;
// The browser's own arguments (from its desktop entry), one with a blank.
const QStringList Own{u"--class=a b"_s, u"-P"_s};

QStringList Args(std::initializer_list<QString> options, const QStringList &addresses)
{
    return Own + QStringList(options) + addresses;
}

} // namespace

class TestBrowserFamily : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void familyOfProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("family");

        QTest::newRow("Debian's Firefox ESR, by its path")
            << u"/usr/lib/firefox-esr/firefox-esr"_s << u"Firefox"_s;
        QTest::newRow("Firefox on PATH") << u"firefox"_s << u"Firefox"_s;
        QTest::newRow("LibreWolf") << u"/usr/bin/librewolf"_s << u"Firefox"_s;
        QTest::newRow("Debian's Chromium") << u"/usr/bin/chromium"_s << u"Chromium"_s;
        QTest::newRow("Google Chrome") << u"/usr/bin/google-chrome-stable"_s << u"Chromium"_s;
        QTest::newRow("Brave") << u"brave-browser"_s << u"Chromium"_s;
        QTest::newRow("Edge, Chromium's command line with its own private window")
            << u"/usr/bin/microsoft-edge-stable"_s << u"Microsoft Edge"_s;
        QTest::newRow("a browser of no family") << u"/usr/bin/epiphany"_s << QString();
        QTest::newRow("a starter in front of the browser is no browser")
            << u"/usr/bin/env"_s << QString();
        QTest::newRow("a name that only contains a family's")
            << u"/usr/local/bin/firefox-wrapper"_s << QString();
        QTest::newRow("a folder named like a browser") << u"/opt/firefox/run"_s << QString();
        QTest::newRow("letter case counts, as in file names") << u"Firefox"_s << QString();
        QTest::newRow("nothing") << QString() << QString();
    }

    void familyOfProgram()
    {
        QFETCH(QString, program);
        QFETCH(QString, family);
        const BrowserFamily *found = FamilyOfProgram(program);
        QCOMPARE(found ? found->name : QString(), family);
    }

    void starts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("oneWindow");
        QTest::addColumn<bool>("privateWindow");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<Starts>("starts");

        const QStringList three{A, B, C};
        const QString firefox = u"/usr/lib/firefox-esr/firefox-esr"_s;
        const QString chromium = u"/usr/bin/chromium"_s;
        const QString edge = u"microsoft-edge"_s;
        const QString unknown = u"/usr/bin/epiphany"_s;

        QTest::newRow("Firefox, neither: one start per address, as always")
            << firefox << false << false << three
            << Starts{Args({}, {A}), Args({}, {B}), Args({}, {C})};
        QTest::newRow("Firefox, one window: several addresses of one start open in a new one")
            << firefox << true << false << three << Starts{Args({}, three)};
        QTest::newRow("Firefox, one window, one address: --new-window")
            << firefox << true << false << QStringList{A} << Starts{Args({u"--new-window"_s}, {A})};
        QTest::newRow("Firefox, private: --private-window takes one address a start")
            << firefox << false << true << three
            << Starts{Args({u"--private-window"_s}, {A}), Args({u"--private-window"_s}, {B}),
                      Args({u"--private-window"_s}, {C})};
        QTest::newRow("Firefox, both: private starts, which join one private window")
            << firefox << true << true << three
            << Starts{Args({u"--private-window"_s}, {A}), Args({u"--private-window"_s}, {B}),
                      Args({u"--private-window"_s}, {C})};

        QTest::newRow("Chromium, neither") << chromium << false << false << three
                                           << Starts{Args({}, {A}), Args({}, {B}), Args({}, {C})};
        QTest::newRow("Chromium, one window")
            << chromium << true << false << three << Starts{Args({u"--new-window"_s}, three)};
        QTest::newRow("Chromium, one window, one address")
            << chromium << true << false << QStringList{A}
            << Starts{Args({u"--new-window"_s}, {A})};
        QTest::newRow("Chromium, private")
            << chromium << false << true << QStringList{A, B}
            << Starts{Args({u"--incognito"_s}, {A}), Args({u"--incognito"_s}, {B})};
        QTest::newRow("Chromium, both: one new incognito window")
            << chromium << true << true << three
            << Starts{Args({u"--incognito"_s, u"--new-window"_s}, three)};

        QTest::newRow("Edge, private under its own name")
            << edge << false << true << QStringList{A} << Starts{Args({u"--inprivate"_s}, {A})};
        QTest::newRow("Edge, both") << edge << true << true << QStringList{A, B}
                                    << Starts{Args({u"--inprivate"_s, u"--new-window"_s}, {A, B})};

        QTest::newRow("unknown browser, one window asked: no guessed option")
            << unknown << true << false << QStringList{A, B}
            << Starts{Args({}, {A}), Args({}, {B})};
        QTest::newRow("unknown browser, private asked: nothing opens")
            << unknown << false << true << QStringList{A, B} << Starts{};
        QTest::newRow("unknown browser, both asked: nothing opens")
            << unknown << true << true << QStringList{A} << Starts{};

        QTest::newRow("no addresses, no start")
            << chromium << true << false << QStringList{} << Starts{};
        // The addresses stay arguments of their own, whatever they hold.
        QTest::newRow("an address with a blank and a quote stays one argument")
            << chromium << true << false << QStringList{u"http://a.example/\"x y\""_s, B}
            << Starts{Args({u"--new-window"_s}, {u"http://a.example/\"x y\""_s, B})};
    }

    void starts()
    {
        QFETCH(QString, family);
        QFETCH(bool, oneWindow);
        QFETCH(bool, privateWindow);
        QFETCH(QStringList, addresses);
        QFETCH(Starts, starts);

        QCOMPARE(BrowserStarts(FamilyOfProgram(family), Own, addresses,
                               WindowRequest{oneWindow, privateWindow}),
                 starts);
    }

    // Every family of the table has what the Browser dialog offers, and its
    // programs belong to it alone.
    void tableIsWhole()
    {
        QStringList programs;
        for (const BrowserFamily &family : BrowserFamilies()) {
            QVERIFY2(family.takesOneWindow(), qPrintable(family.name));
            QVERIFY2(family.takesPrivateWindow(), qPrintable(family.name));
            for (const QString &program : family.programs) {
                QVERIFY2(!programs.contains(program), qPrintable(program));
                programs << program;
                QCOMPARE(FamilyOfProgram(program), &family);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestBrowserFamily)
#include "test_browser_family.moc"
