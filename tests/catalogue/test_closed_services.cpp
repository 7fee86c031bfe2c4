// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in services whose search has closed, and the year it closed.
#include "catalogue/catalogue.h"
#include "catalogue/closedServices.h"

#include <QDate>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestClosedServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closingYear_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("year"); // 0: still running
        QTest::newRow("Pages AltaVista closed") << 1 << 4 << 2013;
        QTest::newRow("Images AltaVista, the same service") << 2 << 4 << 2013;
        QTest::newRow("Pages AllTheWeb closed") << 1 << 8 << 2011;
        QTest::newRow("MP3 music site closed") << 5 << 1 << 2003;
        QTest::newRow("Pages Google running") << 1 << 2 << 0;
        QTest::newRow("Software Tucows, not listed") << 6 << 2 << 0;
    }
    // By the home page the catalogue gives the row.
    void closingYear()
    {
        QFETCH(int, category);
        QFETCH(int, row);
        QFETCH(int, year);
        const std::optional<int> closed =
            ClosingYear(QString::fromLatin1(HomeTable[category][row]));
        QCOMPARE(closed.value_or(0), year);
    }

    void notBuiltIn()
    {
        QVERIFY(!ClosingYear(u"https://www.altavista.com/"_s));
        QVERIFY(!ClosingYear(u"http://www.altavista.com"_s));
        QVERIFY(!ClosingYear(u""_s));
    }

    // Every row names a home page of the catalogue, once, so that none of
    // them is missed by a mistyped address.
    void everyRowIsBuiltIn()
    {
        QSet<QString> homePages;
        for (int c = 1; c <= CategoryCount; ++c)
            for (int n = 1; n < CategoryRowCount[c]; ++n)
                homePages.insert(QString::fromLatin1(HomeTable[c][n]));
        QSet<QString> listed;
        for (const ClosedService &service : ClosedServices()) {
            const QString home = QString::fromLatin1(service.homePage);
            QVERIFY2(homePages.contains(home), service.homePage);
            QVERIFY2(!listed.contains(home), service.homePage);
            listed.insert(home);
            QVERIFY(*service.name);
            QVERIFY(service.closedIn > 2001 && service.closedIn <= QDate::currentDate().year());
        }
    }
};

QTEST_GUILESS_MAIN(TestClosedServices)
#include "test_closed_services.moc"
