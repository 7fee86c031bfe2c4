// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in each shipped language: which language a user's settings
// pick, the access letters of every menu, the dialogs' texts within their
// controls, and a German window read through the accessibility tree.
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"
#include "ui_TServicesForm.h"

#include "about/abouForm.h"
#include "app/application.h"
#include "catalogue/ownServices.h"
#include "commandline/commandLine.h"
#include "desktopsearch/desktopQuery.h"
#include "keywords/newKeyword.h"
#include "platform/desktop/textEncoding.h"
#include "platform/desktop/translations.h"
#include "servicefiles/serviceQuestions.h"
#include "servicefiles/servicesForm.h"

#include <QAbstractButton>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QtEndian>

#include <functional>
#include <memory>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

using MadeText = std::function<QString()>;
Q_DECLARE_METATYPE(MadeText)

namespace
{

const QString Folder = QStringLiteral(ORVANTA_TRANSLATIONS_FOLDER);
const QStringList Languages =
    QString::fromLatin1(ORVANTA_LANGUAGES).split(u',', Qt::SkipEmptyParts);

// One language's program texts installed for the life of the guard.
class LanguageGuard
{
public:
    // An empty language: the English of the sources.
    explicit LanguageGuard(const QString &language)
    {
        if (language.isEmpty())
            return;
        if (!m_translator.load(Folder + u"/orvanta_"_s + language + u".qm"_s))
            qWarning("no translation for %s", qPrintable(language));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~LanguageGuard() { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

// The access letter of a caption: the character after a single "&".
QChar AccessLetter(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return QChar();
}

QString WithoutAccessMarks(QString caption)
{
    caption.replace(u"&&"_s, u"\x01"_s);
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption.section(u'\t', 0, 0);
}

// The width the style leaves a push button's caption: the face inside its
// frame, less a menu's arrow.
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

// Texts whose controls are too small for them, named for the failure message.
QStringList CutTexts(const QWidget *form)
{
    QStringList cut;
    for (const QLabel *label : form->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(form) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect room = label->contentsRect();
        const QString text = label->buddy() ? WithoutAccessMarks(label->text()) : label->text();
        const bool fits = label->wordWrap() ? label->heightForWidth(room.width()) <= room.height()
                                            : label->fontMetrics().horizontalAdvance(text) <=
                                                  room.width() - label->indent();
        if (!fits)
            cut << u"%1 \"%2\""_s.arg(label->objectName(), text);
    }
    for (const QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(form) || button->text().isEmpty())
            continue;
        const QString text = WithoutAccessMarks(button->text());
        const int width = button->fontMetrics().horizontalAdvance(text);
        // A push button as its style draws it; for others, the frame and
        // the focus mark take a few pixels on either side.
        const auto *push = qobject_cast<const QPushButton *>(button);
        if (const int room = push ? CaptionRoom(push) : button->width() - 6; width > room)
            cut << u"%1 \"%2\": text %3 in %4"_s.arg(button->objectName(), text)
                       .arg(width)
                       .arg(room);
    }
    return cut;
}

QStringList AccessibleNames(QObject *object)
{
    QStringList names;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        return names;
    for (int i = 0; i < face->childCount(); ++i)
        if (QAccessibleInterface *child = face->child(i); child->role() != QAccessible::Separator)
            names << child->text(QAccessible::Name);
    return names;
}

// The window's title, in English as written and in German.
const char TitleContext[] = "TOVForm";
const char Title[] = "Orvanta - Use this software to find your favorites pages";

// A translation file damaged in one way.
using Damage = std::function<QByteArray(QByteArray)>;

// Every message of the file claims a source text far longer than the file:
// a translator that trusts it compares past the end of what it read.
QByteArray SourceTextsPastTheEnd(QByteArray qm)
{
    qsizetype at = 16;
    while (at + 5 <= qm.size() && quint8(qm[at]) != 0x69)
        at += 5 + qFromBigEndian<quint32>(qm.constData() + at + 1);
    const qsizetype end = at + 5 + qFromBigEndian<quint32>(qm.constData() + at + 1);
    for (at += 5; at < end;) {
        const quint8 tag = quint8(qm[at++]);
        if (tag == 1)
            continue;
        if (tag == 5) {
            at += 4;
            continue;
        }
        if (tag != 3 && tag != 6 && tag != 7 && tag != 8)
            break;
        const quint32 length = qFromBigEndian<quint32>(qm.constData() + at);
        if (tag == 6)
            qToBigEndian<quint32>(0x40000000, qm.data() + at);
        at += 4 + length;
    }
    return qm;
}

// Installs nothing itself: removes, when it goes, every translator installed
// on the application while it lived.
class TranslatorsAfter
{
public:
    TranslatorsAfter() : m_before(qApp->findChildren<QTranslator *>()) {}
    ~TranslatorsAfter()
    {
        for (QTranslator *translator : qApp->findChildren<QTranslator *>())
            if (!m_before.contains(translator))
                delete translator;
    }

private:
    QList<QTranslator *> m_before;
};

} // namespace

Q_DECLARE_METATYPE(Damage)

class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(Languages.size() >= 9, qPrintable(Languages.join(u' '))); }

    void languageFollowsTheUser_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("German") << QStringList{u"de-DE"_s, u"de"_s} << u"de"_s;
        QTest::newRow("Austrian German falls back to German") << QStringList{u"de-AT"_s} << u"de"_s;
        QTest::newRow("Brazilian Portuguese") << QStringList{u"pt-BR"_s} << u"pt_BR"_s;
        QTest::newRow("Portugal's Portuguese is not Brazil's, the next one is taken")
            << QStringList{u"pt-PT"_s, u"pt"_s, u"fr-FR"_s} << u"fr"_s;
        QTest::newRow("Chinese with its script")
            << QStringList{u"zh-Hans-CN"_s, u"zh-CN"_s} << u"zh_CN"_s;
        QTest::newRow("English first stays English")
            << QStringList{u"en-GB"_s, u"de-DE"_s} << QString();
        QTest::newRow("C locale") << QStringList{u"C"_s} << QString();
        QTest::newRow("a language not shipped, then Japanese")
            << QStringList{u"nl-NL"_s, u"ja-JP"_s} << u"ja"_s;
        QTest::newRow("nothing shipped") << QStringList{u"nl-NL"_s, u"sv"_s} << QString();
    }
    void languageFollowsTheUser()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, loaded);
        QCOMPARE(TranslationLanguage(Folder, preferred), loaded);
    }

    // A damaged translation file is not loaded, and the program speaks
    // English: Qt's translator trusts what it loads, and reads past the end
    // of a file whose lengths lie.
    void damagedTranslationFallsBackToEnglish_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("title");
        const QString german = u"Orvanta - Finden Sie Ihre Lieblingsseiten"_s;
        const QString english = QString::fromLatin1(Title);
        QTest::newRow("intact") << Damage([](QByteArray qm) { return qm; }) << u"de"_s << german;
        QTest::newRow("cut off halfway")
            << Damage([](QByteArray qm) { return qm.left(qm.size() / 2); }) << QString() << english;
        QTest::newRow("source texts longer than the file")
            << Damage(SourceTextsPastTheEnd) << QString() << english;
        QTest::newRow("a context table of no size") << Damage([](QByteArray qm) {
            return qm + QByteArray("\x2f\x00\x00\x00\x02\x00\x00", 7);
        }) << QString() << english;
        QTest::newRow("another file named to load with it") << Damage([](QByteArray qm) {
            return qm + QByteArray("\x96\x00\x00\x00\x04\x00\x00\x00\x00", 9);
        }) << QString() << english;
        QTest::newRow("the magic number alone")
            << Damage([](QByteArray qm) { return qm.left(16); }) << QString() << english;
        QTest::newRow("larger than any translation")
            << Damage([](QByteArray qm) { return qm + QByteArray(9 * 1024 * 1024, '\0'); })
            << QString() << english;
        QTest::newRow("a named pipe in its place") << Damage() << QString() << english;
    }
    void damagedTranslationFallsBackToEnglish()
    {
        QFETCH(Damage, damage);
        QFETCH(QString, loaded);
        QFETCH(QString, title);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"orvanta_de.qm"_s);
        if (damage) {
            QFile intact(Folder + u"/orvanta_de.qm"_s);
            QVERIFY(intact.open(QIODevice::ReadOnly));
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(damage(intact.readAll()));
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        const TranslatorsAfter installed;
        QCOMPARE(LoadTranslations(folder.path(), {u"de-DE"_s}), loaded);
        QCOMPARE(QCoreApplication::translate(TitleContext, Title), title);
    }

    void messagesLocaleCIgnoresLanguage()
    {
        qputenv("LANGUAGE", "de");
        qputenv("LC_ALL", "C.UTF-8");
        QCOMPARE(PreferredLanguages(), QStringList{u"C"_s});
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", "POSIX");
        QCOMPARE(PreferredLanguages(), QStringList{u"C"_s});
        qputenv("LC_ALL", "C.UTF-8");
        qunsetenv("LANGUAGE");
    }

    void menusHaveDistinctAccessLetters_data() { languageRows(); }
    void menusHaveDistinctAccessLetters()
    {
        QFETCH(QString, language);
        LanguageGuard guard(language);
        WindowFixture fixture;
        const QList<QMenu *> menus = fixture.window().findChildren<QMenu *>();
        QVERIFY(menus.size() >= 8);
        for (const QMenu *menu : menus) {
            QHash<QChar, QString> taken;
            for (const QAction *item : menu->actions()) {
                if (item->isSeparator() || !item->isVisible())
                    continue;
                const QChar letter = AccessLetter(item->text());
                QVERIFY2(!letter.isNull(), qPrintable(u"%1 in %2 has no access letter"_s.arg(
                                               item->text(), menu->objectName())));
                QVERIFY2(!taken.contains(letter),
                         qPrintable(u"%1: \"%2\" and \"%3\" share the access letter %4"_s.arg(
                             menu->objectName(), taken.value(letter), item->text(), letter)));
                taken.insert(letter, item->text());
            }
        }
        // The translated captions are in use, not the English ones.
        QVERIFY(fixture.ui().ItemPages->text() != u"&Pages"_s || language == u"fr"_s);
        QVERIFY(fixture.ui().Exit1->text() != u"E&xit"_s);
    }

    void dialogTextsFit_data() { languageRows(); }
    void dialogTextsFit()
    {
        QFETCH(QString, language);
        LanguageGuard guard(language);
        WindowFixture fixture;
        TNewKeywordForm keyword;
        TAboutForm about;
        TServicesForm services(1);
        TServiceForm service;
        for (QWidget *form :
             QList<QWidget *>{&fixture.window(), &keyword, &about, &services, &service}) {
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form));
            const QStringList cut = CutTexts(form);
            QVERIFY2(cut.isEmpty(), qPrintable(form->objectName() + u": "_s + cut.join(u", "_s)));
            if (form != &fixture.window())
                form->hide();
        }
    }

    // The Services dialog's buttons, in English too, with the dialog at its
    // narrowest and the Hide button showing each of its captions; run also
    // at twice the pixel density (test_languages_hidpi).
    void servicesButtonsFitAtNarrowest_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString &language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void servicesButtonsFitAtNarrowest()
    {
        QFETCH(QString, language);
        QCOMPARE(qApp->devicePixelRatio(),
                 qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble());
        LanguageGuard guard(language);
        // A hidden built-in service first: Restore can be pressed, Hide says Show.
        SetHiddenRows(1, {1});
        const auto shown = qScopeGuard([] { ClearOwnServices(); });
        TServicesForm form(1);
        const Ui::TServicesForm &f = *form.ui();
        QCOMPARE(f.RestoreButton->text() == u"Restore &built-in list"_s, language.isEmpty());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const int row : {0, 1}) {
            f.ServiceList->setCurrentRow(row);
            form.layout()->activate();
            form.resize(1, form.height());
            QCOMPARE(form.width(), form.minimumWidth());
            QStringList cut = CutTexts(&form);
            // Laid out, not given a width: each as wide as its caption asks.
            for (const QPushButton *button : form.findChildren<QPushButton *>())
                if (button->isVisibleTo(&form) && button->sizeHint().width() > button->width())
                    cut << u"%1: %2 wide, needing %3"_s.arg(button->objectName())
                               .arg(button->width())
                               .arg(button->sizeHint().width());
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));
        }
    }

    // Texts made in code, outside the forms: the desktop search's results, the
    // import question, the command line's refusals and help. In German they
    // are German; without a translation they are the English of the sources,
    // byte for byte.
    void textsMadeInCode_data()
    {
        QTest::addColumn<MadeText>("make");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("desktop search, a category")
            << MadeText([] {
                   return DescribeDesktopResult({3, QString(), u"storm surge"_s}).name;
               })
            << u"Search News for \u201cstorm surge\u201d"_s
            << u"Nachrichten nach \u201cstorm surge\u201d durchsuchen"_s;
        QTest::newRow("desktop search, the services searched")
            << MadeText([] {
                   return DescribeDesktopResult({3, QString(), u"storm surge"_s}).description;
               })
            << u"7 services: Yahoo! News, abc News, AltaVista News and 4 more"_s
            << u"7 Dienste: Yahoo! News, abc News, AltaVista News und 4 weitere"_s;
        QTest::newRow("desktop search, one service")
            << MadeText([] {
                   return DescribeDesktopResult({3, u"BBC News"_s, u"storm"_s}).name;
               })
            << u"Search BBC News (News) for \u201cstorm\u201d"_s
            << u"BBC News (Nachrichten) nach \u201cstorm\u201d durchsuchen"_s;
        QTest::newRow("desktop search, a category named in the user's language") << MadeText([] {
            return DesktopResultId(DesktopResults({u"nachrichten"_s, u"sturm"_s}).first());
        }) << u"1::nachrichten sturm"_s << u"3::sturm"_s;
        QTest::newRow("import question, one service")
            << MadeText([] { return ImportQuestionText({u"Wikipedia"_s}, 3); })
            << u"Import \"Wikipedia\" into News?"_s
            << u"\"Wikipedia\" in Nachrichten importieren?"_s;
        QTest::newRow("import question, many services")
            << MadeText([] {
                   return ImportQuestionText({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}, 1);
               })
            << u"Import \"A\", \"B\", \"C\" and 2 more into Pages?"_s
            << u"\"A\", \"B\", \"C\" und 2 weitere in Seiten importieren?"_s;
        QTest::newRow("import question's title")
            << MadeText([] { return ImportQuestionTitle(2); }) << u"Import Services"_s
            << u"Dienste importieren"_s;
        QTest::newRow("command line, a refusal") << MadeText([] {
            return ParseCommandLine({u"orvanta"_s, u"--private"_s}).text;
        }) << u"orvanta: --private goes with --search"_s
                                                 << u"orvanta: --private gehört zu --search"_s;
        QTest::newRow("command line, an unknown category")
            << MadeText([] {
                   return ParseCommandLine({u"orvanta"_s, u"--category=weather"_s}).text;
               })
            << u"orvanta: unknown category 'weather'; use Pages, Images, News, Peoples, MP3, "
               u"Software or 1 to 6"_s
            << u"orvanta: unbekannte Kategorie \u201eweather\u201c; verwenden Sie Pages, Images, "
               u"News, Peoples, MP3, Software oder 1 bis 6"_s;
        QTest::newRow("command line, the help's options heading") << MadeText([] {
            const QString help = ParseCommandLine({u"orvanta"_s, u"--help"_s}).text;
            return help.split(u'\n').at(6);
        }) << u"Options:"_s << u"Optionen:"_s;
        QTest::newRow("an encoding not known")
            << MadeText([] { return EncodingProblem(u"x-no-such"_s); })
            << u"The encoding \"x-no-such\" is not known."_s
            << u"Die Kodierung \u201ex-no-such\u201c ist nicht bekannt."_s;
    }
    void textsMadeInCode()
    {
        QFETCH(MadeText, make);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QCOMPARE(make(), english);
        {
            LanguageGuard guard(u"de"_s);
            QCOMPARE(make(), german);
        }
        QCOMPARE(make(), english);
    }

    // A screen reader meets the German menus: the band's buttons, the Type
    // menu and the tray menu read in German.
    void germanMenusThroughAccessibility()
    {
        LanguageGuard guard(u"de"_s);
        WindowFixture fixture;
        const Ui::TOVForm &f = fixture.ui();
        QCOMPARE(AccessibleNames(f.MenuTBar),
                 (QStringList{u"Optionen"_s, u"Typ"_s, u"Suchen"_s, u"WWW"_s, u"Hilfe"_s}));
        QCOMPARE(AccessibleNames(f.ItemType),
                 (QStringList{u"Seiten"_s, u"Bilder"_s, u"Nachrichten"_s, u"Personen"_s, u"MP3"_s,
                              u"Software"_s}));
        const QStringList tray = AccessibleNames(f.TrayPopupMenu);
        QCOMPARE(tray.first(), u"Neues Stichwort"_s);
        QVERIFY2(tray.contains(u"Info über OV"_s), qPrintable(tray.join(u", "_s)));
        QCOMPARE(AccessibleNames(f.Searches1).at(1), u"1. (Leer)"_s);
        QCOMPARE(fixture.window().windowTitle(),
                 u"Orvanta - Finden Sie alles mit dieser Software."_s);
    }

private:
    void languageRows()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
};

int main(int argc, char **argv)
{
    Application application(argc, argv);
    PrepareTestApplication();
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_languages.moc"
