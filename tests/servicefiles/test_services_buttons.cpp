// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Services dialog's buttons in English and in every shipped language:
// each caption shows whole, inside the margins the style draws around it,
// with the dialog as narrow as it can be made. Run once as is and once at
// twice the pixel density.
#include "tests/support/windowFixture.h"

#include "ui_TServicesForm.h"

#include "app/application.h"
#include "catalogue/ownServices.h"
#include "servicefiles/servicesForm.h"

#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace
{

const QString Folder = QStringLiteral(ORVANTA_TRANSLATIONS_FOLDER);
const QStringList Languages =
    QString::fromLatin1(ORVANTA_LANGUAGES).split(u',', Qt::SkipEmptyParts);

// A caption as drawn: single "&"s mark the access letter and are not shown.
QString Shown(QString caption)
{
    caption.replace(u"&&"_s, u"\x01"_s);
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption;
}

// The width the style leaves a button's caption: the face inside its frame,
// less a menu's arrow.
int CaptionRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    const QStyle *style = button->style();
    int room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    if (button->menu())
        room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    return room;
}

// The buttons whose captions do not show whole, with their measures.
QStringList CutCaptions(const QWidget &form)
{
    QStringList cut;
    for (const QPushButton *button : form.findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(&form))
            continue;
        const QString caption = Shown(button->text());
        const int text = button->fontMetrics().horizontalAdvance(caption);
        const int room = CaptionRoom(button);
        if (text > room || button->sizeHint().width() > button->width())
            cut << u"%1 \"%2\": text %3 in %4, button %5 needing %6"_s
                       .arg(button->objectName(), caption)
                       .arg(text)
                       .arg(room)
                       .arg(button->width())
                       .arg(button->sizeHint().width());
    }
    return cut;
}

} // namespace

class TestServicesButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaleIsTheOneAsked()
    {
        QCOMPARE(qApp->devicePixelRatio(),
                 qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble());
    }

    void cleanup() { ClearOwnServices(); }

    void captionsShowWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString &language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void captionsShowWhole()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(Folder + u"/orvanta_"_s + language + u".qm"_s));
            QCoreApplication::installTranslator(&translator);
        }
        // A hidden built-in service first: Restore can be pressed, Hide says Show.
        SetHiddenRows(1, {1});
        TServicesForm form(1);
        const Ui::TServicesForm &f = *form.ui();
        if (language.isEmpty())
            QCOMPARE(f.RestoreButton->text(), u"Restore &built-in list"_s);
        else
            QVERIFY(f.RestoreButton->text() != u"Restore &built-in list"_s);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Both captions of the Hide button, each with the dialog at its narrowest.
        for (const int row : {0, 1}) {
            f.ServiceList->setCurrentRow(row);
            form.layout()->activate();
            form.resize(1, form.height());
            QCOMPARE(form.width(), form.minimumWidth());
            const QStringList cut = CutCaptions(form);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));
        }
    }
};

int main(int argc, char **argv)
{
    Application application(argc, argv);
    PrepareTestApplication();
    TestServicesButtons test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_services_buttons.moc"
