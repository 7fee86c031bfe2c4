// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keywords/newKeyword.h"

#include "platform/session/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs one showing of the dialog as its callers do and lets `user` act on it
// while it is shown; returns the accepted keyword.
static QString ShowingWith(TNewKeywordForm &form, const std::function<void()> &user)
{
    form.NewKeyword()->setText(QString());
    bool acted = false;
    QTimer::singleShot(0, &form, [&] {
        acted = true;
        user();
        // Whatever the user did, make sure the showing ends.
        if (form.isVisible())
            QTimer::singleShot(0, &form, [&] {
                form.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
            });
    });
    form.exec();
    if (!acted)
        qWarning("the dialog was never shown");
    return form.AcceptedKeyword;
}

class TestNewKeyword : public QObject
{
    Q_OBJECT

    QPushButton *button(TNewKeywordForm &form, const char *name)
    {
        return form.findChild<QPushButton *>(QLatin1String(name));
    }

private Q_SLOTS:
    void layout()
    {
        TNewKeywordForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Enter new keyword"));
        QCOMPARE(button(form, "Save")->text(), QStringLiteral("&Save"));
        QCOMPARE(button(form, "BitBtn1")->text(), QStringLiteral("&Cancel"));
        QCOMPARE(form.NewKeyword()->geometry(), QRect(16, 40, 201, 21));
        QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!button(form, "Save")->isDefault() && !button(form, "Save")->autoDefault());
        QVERIFY(!button(form, "BitBtn1")->isDefault() && !button(form, "BitBtn1")->autoDefault());
        // The prompt shows whole in the font the dialog really gets.
        for (const char *name : {"Label1", "Label2"}) {
            const QLabel *label = form.findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
        }
    }

    void endings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("Save accepts")
            << QStringLiteral("jazz") << QStringLiteral("save") << QStringLiteral("jazz");
        QTest::newRow("Enter accepts")
            << QStringLiteral("jazz") << QStringLiteral("enter") << QStringLiteral("jazz");
        QTest::newRow("Cancel gives nothing")
            << QStringLiteral("jazz") << QStringLiteral("cancel") << QString();
        QTest::newRow("close box gives nothing")
            << QStringLiteral("jazz") << QStringLiteral("close") << QString();
        QTest::newRow("Esc keeps the dialog open")
            << QStringLiteral("jazz") << QStringLiteral("esc") << QStringLiteral("jazz");
        QTest::newRow("empty Save gives nothing")
            << QString() << QStringLiteral("save") << QString();
        QTest::newRow("blanks around are kept")
            << QStringLiteral("  two words  ") << QStringLiteral("save")
            << QStringLiteral("  two words  ");
        QTest::newRow("Enter on the focused Save accepts")
            << QStringLiteral("jazz") << QStringLiteral("Save") << QStringLiteral("jazz");
        QTest::newRow("Enter on the focused Cancel gives nothing")
            << QStringLiteral("jazz") << QStringLiteral("BitBtn1") << QString();
        QTest::newRow("blanks only are a keyword")
            << QStringLiteral("   ") << QStringLiteral("enter") << QStringLiteral("   ");
    }
    void endings()
    {
        QFETCH(QString, typed);
        QFETCH(QString, ending);
        QFETCH(QString, accepted);
        TNewKeywordForm form;
        const QString result = ShowingWith(form, [&] {
            // The edit has the focus at once: typing goes straight into it.
            QTRY_COMPARE(QApplication::focusWidget(), form.NewKeyword());
            QTest::keyClicks(QApplication::focusWidget(), typed);
            if (ending == QLatin1String("save")) {
                QTest::mouseClick(button(form, "Save"), Qt::LeftButton);
            } else if (ending == QLatin1String("enter")) {
                QTest::keyClick(form.NewKeyword(), Qt::Key_Return);
            } else if (ending == QLatin1String("cancel")) {
                QTest::mouseClick(button(form, "BitBtn1"), Qt::LeftButton);
            } else if (ending == QLatin1String("close")) {
                form.close();
            } else if (ending == QLatin1String("Save") || ending == QLatin1String("BitBtn1")) {
                // Tab goes from the edit to Save, then to Cancel.
                QPushButton *target = button(form, qPrintable(ending));
                while (QApplication::focusWidget() != target)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClick(target, Qt::Key_Return);
                QVERIFY(!form.isVisible());
            } else if (ending == QLatin1String("esc")) {
                QTest::keyClick(form.NewKeyword(), Qt::Key_Escape);
                QVERIFY(form.isVisible());
                QTest::mouseClick(button(form, "Save"), Qt::LeftButton);
            }
        });
        QCOMPARE(result, accepted);
        QVERIFY(!form.isVisible());
    }

    void secondShowingStartsEmpty()
    {
        TNewKeywordForm form;
        QCOMPARE(ShowingWith(form,
                             [&] {
                                 QTest::keyClicks(form.NewKeyword(), QStringLiteral("first"));
                                 QTest::keyClick(form.NewKeyword(), Qt::Key_Return);
                             }),
                 QStringLiteral("first"));
        bool editWasEmpty = false;
        QCOMPARE(ShowingWith(form,
                             [&] {
                                 editWasEmpty = form.NewKeyword()->text().isEmpty();
                                 QTest::mouseClick(button(form, "BitBtn1"), Qt::LeftButton);
                             }),
                 QString());
        QVERIFY(editWasEmpty);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    TestNewKeyword test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_newkeyword.moc"
