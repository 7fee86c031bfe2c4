// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/abouForm.h"
#include "about/makerAddresses.h"
#include "launch/browser.h"
#include "platform/session/documentOpener.h"
#include "platform/session/errorBox.h"
#include "platform/session/fonts.h"
#include "platform/desktop/programStarter.h"
#include "tests/support/recordedStarts.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

const QColor Navy(0x00, 0x00, 0x80);
const QString Rule30(30, QLatin1Char('='));
const QString Rule45(45, QLatin1Char('='));
constexpr int Centred = -1; // the label's middle sits at x = 143, under the rules

// One modal showing as the menu commands give it; `user` acts while it runs.
// Whatever the user did, the showing is ended afterwards.
void WhileShown(TAboutForm &box, const std::function<void()> &user)
{
    bool shown = false;
    QTimer::singleShot(0, &box, [&] {
        shown = box.isVisible();
        user();
        if (box.isVisible())
            box.close();
    });
    box.exec();
    QVERIFY2(shown, "the box was not shown by exec()");
}

template <typename T> T *Child(TAboutForm &box, const QString &name)
{
    T *widget = box.findChild<T *>(name);
    if (!widget)
        qWarning("no control named %s", qPrintable(name));
    return widget;
}

QPushButton *Ok(TAboutForm &box)
{
    return Child<QPushButton>(box, QStringLiteral("BtnOk"));
}

// Pixels of the rendered label whose blue clearly outweighs red: text drawn
// in navy leaves them, text in the window-text colour does not.
int BluishPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - c.red() > 40)
                ++count;
        }
    return count;
}

// Rows of the rendered label inked almost from end to end, as an underline would be.
int UnderlineRows(const QImage &image)
{
    const QColor background = image.pixelColor(0, 0);
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        int inked = 0;
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixelColor(x, y) != background;
        rows += inked * 10 > image.width() * 9;
    }
    return rows;
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

    QStringList m_opened;
    QList<RecordedStart> m_started;
    QStringList m_errors;
    std::optional<ScopedOverride<DocumentOpenRecorder>> m_documents;
    std::optional<ScopedOverride<ProgramStartRecorder>> m_starts;
    std::optional<ScopedOverride<ErrorBoxRecorder>> m_errorBoxes;

private Q_SLOTS:
    void init()
    {
        m_documents.emplace(RecordDocumentOpens([this](const QString &file) { m_opened << file; }));
        m_starts.emplace(
            RecordProgramStarts([this](const QString &program, const QStringList &arguments) {
                m_started.append({program, arguments});
            }));
        m_errorBoxes.emplace(
            RecordErrorBoxes([this](const QString &message) { m_errors << message; }));
    }

    void cleanup()
    {
        m_documents.reset();
        m_starts.reset();
        m_errorBoxes.reset();
        BrowserPath.clear();
        BrowserArgs.clear();
        m_opened.clear();
        m_started.clear();
        m_errors.clear();
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("link");
        QTest::newRow("Label7 top rule") << u"Label7"_s << Rule30 << 8 << 4 << false;
        QTest::newRow("Label8 product name centred")
            << u"Label8"_s << u"Orvanta"_s << Centred << 18 << false;
        QTest::newRow("Label9 platforms")
            << u"Label9"_s << u"for Windows 95/98/NT/ME/2000"_s << 54 << 31 << false;
        QTest::newRow("Label10 version") << u"Label10"_s << u"Version 1.1"_s << 105 << 43 << false;
        QTest::newRow("Label13 rule") << u"Label13"_s << Rule30 << 8 << 81 << false;
        QTest::newRow("Label14 rule") << u"Label14"_s << Rule30 << 8 << 113 << false;
        QTest::newRow("Label2 questions")
            << u"Label2"_s << u"Questions? Comments? Suggestions? Bug reports?"_s << 4 << 123
            << false;
        QTest::newRow("Label3 invitation")
            << u"Label3"_s << u"Don't hesitate to contact us."_s << 57 << 136 << false;
        QTest::newRow("Label4 support address, a centred link")
            << u"Label4"_s << SupportMailAddress() << Centred << 148 << true;
        QTest::newRow("Label5 download line")
            << u"Label5"_s << u"Download the latest version here:"_s << 49 << 162 << false;
        QTest::newRow("Label6 site address, a centred link")
            << u"Label6"_s << MakerSiteLabel() << Centred << 174 << true;
        QTest::newRow("Label15 long rule") << u"Label15"_s << Rule45 << 8 << 187 << false;
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(bool, link);
        TAboutForm box;
        // Laid out as it is shown.
        box.show();
        QLabel *label = Child<QLabel>(box, name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        // Verdana, or its stand-in where it is not installed.
        QCOMPARE(label->font().family(), PixelFont(u"Verdana"_s, 11).family());
        QCOMPARE(label->font().pixelSize(), 11);
        QCOMPARE(label->y(), top);
        // As wide as its text: nothing cut, no slack.
        const int textWidth = label->fontMetrics().horizontalAdvance(text);
        QVERIFY2(label->width() >= textWidth && label->width() <= textWidth + 2,
                 qPrintable(u"width %1 for text of %2"_s.arg(label->width()).arg(textWidth)));
        if (left == Centred)
            QVERIFY2(qAbs(label->x() + label->width() / 2 - 143) <= 1,
                     qPrintable(u"middle at %1"_s.arg(label->x() + label->width() / 2)));
        else
            QCOMPARE(label->x(), left);
        QVERIFY(box.rect().contains(label->geometry()));

        const QImage rendered = label->grab().toImage();
        if (link) {
            QCOMPARE(label->palette().color(QPalette::WindowText), Navy);
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(BluishPixels(rendered) > 0);
            QCOMPARE(UnderlineRows(rendered), 0);
        } else {
            QCOMPARE(BluishPixels(rendered), 0);
        }
    }

    void window()
    {
        TAboutForm box;
        box.show();
        QCOMPARE(box.windowTitle(), u"About"_s);
        QCOMPARE(box.windowType(), Qt::Tool);
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QCOMPARE(box.width(), 451);
        QVERIFY(box.height() <= 257);

        auto *image = Child<QLabel>(box, u"Image"_s);
        QVERIFY(image);
        QCOMPARE(image->geometry(), QRect(369, 24, 32, 32));
        const QImage icon(u":/pictures/icons/orvanta-32.png"_s);
        QVERIFY(!icon.isNull());
        QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 icon.convertToFormat(QImage::Format_ARGB32_Premultiplied));

        QPushButton *ok = Ok(box);
        QVERIFY(ok);
        QCOMPARE(ok->text(), u"OK"_s);
        QCOMPARE(ok->geometry(), QRect(332, 72, 105, 25));
        QCOMPARE(ok->font().pixelSize(), 11);
        QVERIFY(!ok->isDefault());
        QVERIFY(!ok->autoDefault());
        // OK takes the focus, and Tab reaches the two addresses after it;
        // nothing else takes the focus.
        auto *mail = Child<QLabel>(box, u"Label4"_s);
        auto *site = Child<QLabel>(box, u"Label6"_s);
        const auto children = box.findChildren<QWidget *>();
        for (QWidget *child : children)
            if (child != ok && child != mail && child != site)
                QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
        QCOMPARE(mail->focusPolicy(), Qt::TabFocus);
        QCOMPARE(site->focusPolicy(), Qt::TabFocus);
    }

    // The rules drawn in "=" are not read out; the addresses are links a
    // screen reader can open.
    void readByAssistiveTechnology()
    {
        TAboutForm box;
        box.show();
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QStringList read;
        for (int i = 0; i < dialog->childCount(); ++i)
            read << dialog->child(i)->object()->objectName();
        for (const QString &rule : {u"Label7"_s, u"Label13"_s, u"Label14"_s, u"Label15"_s})
            QVERIFY2(!read.contains(rule), qPrintable(rule));
        for (const QString &kept : {u"Label8"_s, u"Label2"_s, u"Label4"_s, u"Label6"_s, u"BtnOk"_s})
            QVERIFY2(read.contains(kept), qPrintable(kept));
        QAccessibleInterface *mail =
            QAccessible::queryAccessibleInterface(Child<QLabel>(box, u"Label4"_s));
        QCOMPARE(mail->role(), QAccessible::Link);
        QCOMPARE(mail->text(QAccessible::Name), SupportMailAddress());
        QCOMPARE(mail->parent()->object(), &box);
        mail->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(m_opened, QStringList{u"mailto:"_s + SupportMailAddress()});
    }

    // Tab to an address, Enter or Space opens it; the box stays open.
    void addressesOpenFromTheKeyboard_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<int>("started");
        QTest::newRow("Tab, Enter: the mail")
            << 1 << int(Qt::Key_Return) << QStringList{u"mailto:"_s + SupportMailAddress()} << 0;
        QTest::newRow("Tab, Tab, Space: the download page")
            << 2 << int(Qt::Key_Space) << QStringList() << 1;
    }
    void addressesOpenFromTheKeyboard()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QStringList, opened);
        QFETCH(int, started);
        BrowserPath = u"/opt/test browser/browse"_s;
        TAboutForm box;
        bool openAfter = false;
        QString focused;
        WhileShown(box, [&] {
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Ok(box)));
            for (int i = 0; i < tabs; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focused = QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            openAfter = box.isVisible();
        });
        QCOMPARE(focused, tabs == 1 ? u"Label4"_s : u"Label6"_s);
        QVERIFY(openAfter);
        QCOMPARE(m_opened, opened);
        QCOMPARE(int(m_started.size()), started);
    }

    void okHasTheFocus()
    {
        TAboutForm box;
        QWidget *focused = nullptr;
        WhileShown(box, [&] {
            QTRY_VERIFY(QApplication::focusWidget());
            focused = QApplication::focusWidget();
        });
        QCOMPARE(focused, Ok(box));
    }

    void links_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("browserPath");
        QTest::addColumn<QString>("browserArgs");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("startedProgram");
        QTest::addColumn<QStringList>("startedArguments");
        const QString browser = u"/opt/test browser/browse"_s;
        QTest::newRow("mail link opens a mail to the support address")
            << u"Label4"_s << browser << QString()
            << QStringList{u"mailto:"_s + SupportMailAddress()} << QString() << QStringList();
        QTest::newRow("download link starts the browser on the download page")
            << u"Label6"_s << u"\"%1\""_s.arg(browser) << u"--new-window"_s << QStringList()
            << browser << QStringList{u"--new-window"_s, MakerDownloadPage()};
        QTest::newRow("download link with no browser starts nothing")
            << u"Label6"_s << QString() << QString() << QStringList() << QString() << QStringList();
    }
    void links()
    {
        QFETCH(QString, label);
        QFETCH(QString, browserPath);
        QFETCH(QString, browserArgs);
        QFETCH(QStringList, opened);
        QFETCH(QString, startedProgram);
        QFETCH(QStringList, startedArguments);
        BrowserPath = browserPath;
        BrowserArgs = browserArgs;
        TAboutForm box;
        bool openAfterClick = false;
        WhileShown(box, [&] {
            QTest::mouseClick(Child<QLabel>(box, label), Qt::LeftButton);
            openAfterClick = box.isVisible();
        });
        QVERIFY(openAfterClick);
        QCOMPARE(m_opened, opened);
        if (startedProgram.isEmpty()) {
            QCOMPARE(m_started.size(), 0);
        } else {
            QCOMPARE(m_started.size(), 1);
            QCOMPARE(m_started[0].program, startedProgram);
            QCOMPARE(m_started[0].arguments, startedArguments);
        }
        QCOMPARE(m_errors, QStringList());
    }

    void firstShowingCentredOverOwner_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<bool>("clampLeft");
        QTest::addColumn<bool>("clampTop");
        QTest::newRow("large owner: centred") << QRect(100, 80, 800, 600) << false << false;
        QTest::newRow("small owner at the corner: negatives become 0")
            << QRect(10, 5, 200, 100) << true << true;
        QTest::newRow("narrow owner: only the left is clamped")
            << QRect(20, 300, 300, 500) << true << false;
    }
    void firstShowingCentredOverOwner()
    {
        QFETCH(QRect, owner);
        QFETCH(bool, clampLeft);
        QFETCH(bool, clampTop);
        QWidget mainWindow;
        mainWindow.setGeometry(owner);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        TAboutForm box(&mainWindow);
        QPoint shownAt;
        QSize boxOuter;
        WhileShown(box, [&] {
            shownAt = box.pos();
            boxOuter = box.frameGeometry().size();
        });
        // Positions and sizes count with the window frames, as move() and
        // pos() do.
        const QRect ownerOuter = mainWindow.frameGeometry();
        const int left = ownerOuter.x() + (ownerOuter.width() - boxOuter.width()) / 2;
        const int top = ownerOuter.y() + (ownerOuter.height() - boxOuter.height()) / 2;
        QCOMPARE(left < 0, clampLeft);
        QCOMPARE(top < 0, clampTop);
        QCOMPARE(shownAt, QPoint(clampLeft ? 0 : left, clampTop ? 0 : top));
    }

    void laterShowingsWhereLastClosed()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 80, 800, 600);
        mainWindow.show();
        TAboutForm box(&mainWindow);
        WhileShown(box, [&] { box.move(37, 41); });
        mainWindow.move(300, 200);
        QPoint second;
        WhileShown(box, [&] {
            second = box.pos();
            box.move(250, 120);
            Ok(box)->click();
        });
        QCOMPARE(second, QPoint(37, 41));
        QPoint third;
        WhileShown(box, [&] { third = box.pos(); });
        QCOMPARE(third, QPoint(250, 120));
    }

    void endings_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("closes");
        QTest::newRow("OK closes") << u"ok"_s << true;
        QTest::newRow("the close box closes like OK") << u"close"_s << true;
        QTest::newRow("Esc keeps the box open: there is no cancel button") << u"esc"_s << false;
        QTest::newRow("Enter on the focused OK closes, as a click does") << u"enter"_s << true;
    }
    void endings()
    {
        QFETCH(QString, action);
        QFETCH(bool, closes);
        TAboutForm box;
        for (int showing = 1; showing <= 2; ++showing) {
            bool visibleAfter = true;
            WhileShown(box, [&] {
                if (action == u"ok"_s)
                    Ok(box)->click();
                else if (action == u"close"_s)
                    box.close();
                else if (action == u"esc"_s)
                    QTest::keyClick(Ok(box), Qt::Key_Escape);
                else
                    QTest::keyClick(Ok(box), Qt::Key_Return);
                visibleAfter = box.isVisible();
            });
            QCOMPARE(visibleAfter, !closes);
            QVERIFY(!box.isVisible());
            // The object lives on and shows the same content again.
            QCOMPARE(Child<QLabel>(box, u"Label4"_s)->text(), SupportMailAddress());
        }
    }
};

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(orvanta);
    InstallFontSubstitutes();
    TestAbout test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_about.moc"
