// Asked to end from outside (shutdown, logout, a closed terminal), the program
// saves what closing its window saves, then ends.
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"

#include "app/application.h"
#include "app/sessionEnd.h"

#include <QFile>
#include <QTest>
#include <QTimer>

#include <csignal>

class TestSessionEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SaveWhenTheSessionEnds(); }

    void signalSavesAndEnds_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalSavesAndEnds()
    {
        QFETCH(int, signal);
        WindowFixture fixture(QString(), "[Mine]\nnote=kept\n");
        fixture.answerNextKeywordDialog(QStringLiteral("tide tables"));
        fixture.ui().NewKeyword1->trigger();

        QTimer::singleShot(0, [signal] { std::raise(signal); });
        // Only a hang ends the loop with 1.
        QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);

        QFile file(TestSettingsLocation().path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY2(saved.startsWith("[Mine]\nnote=kept\n[Option]\nBanner=1\n[Type1]\n"
                                  "Search1=tide tables\n"),
                 saved.constData());
        QVERIFY(fixture.errors.isEmpty());
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv);
    PrepareTestApplication();
    TestSessionEnd test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_sessionend.moc"
