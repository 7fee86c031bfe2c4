// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The services shipped as files under resources/services/<category>/, as the
// program's own import reads them and as a search on them leaves it. This
// test reads the source tree: SERVICES_DIR is that folder.
#include "catalogue/categories.h"
#include "catalogue/ownServices.h"
#include "servicefiles/serviceFormats.h"
#include "launch/launchRequests.h"
#include "platform/desktop/keyFile.h"

#include <QDir>
#include <QHash>
#include <QStringDecoder>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace
{

const QStringList CategoryFolders = {u"pages"_s,   u"images"_s, u"news"_s,
                                     u"peoples"_s, u"mp3"_s,    u"software"_s};

QString servicesDir()
{
    return QString::fromUtf8(SERVICES_DIR);
}

// Every shipped file, as "<category>/<file>".
QStringList shippedFiles()
{
    QStringList files;
    for (const QString &category : CategoryFolders)
        for (const QString &file : QDir(servicesDir() + u'/' + category).entryList(QDir::Files))
            files << category + u'/' + file;
    return files;
}

QByteArray fileBytes(const QString &relative)
{
    QFile file(servicesDir() + u'/' + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shortcuts of a file as written in its Keys=.
QStringList keysOf(const QString &relative)
{
    const KeyFile file = ParseKeyFile(fileBytes(relative));
    return file.value(u"Desktop Entry"_s).value(u"Keys"_s).split(u',');
}

} // namespace

class TestShippedServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The folder holds the six categories and nothing else, so that no file
    // sits where the install and the import would not look for it.
    void onlyCategoryFolders()
    {
        const QStringList folders =
            QDir(servicesDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QStringList expected = CategoryFolders;
        expected.sort();
        QCOMPARE(folders, expected);
        QVERIFY(QDir(servicesDir()).entryList(QDir::Files).isEmpty());
    }

    void categoryHoldsAtLeastEight_data()
    {
        QTest::addColumn<QString>("folder");
        for (int c = 1; c <= CategoryCount; ++c)
            QTest::newRow(qPrintable(CategoryFolders[c - 1])) << CategoryFolders[c - 1];
    }
    void categoryHoldsAtLeastEight()
    {
        QFETCH(QString, folder);
        const QStringList files =
            QDir(servicesDir() + u'/' + folder).entryList({u"*.desktop"_s}, QDir::Files);
        QVERIFY2(files.size() >= 8, qPrintable(u"%1 files"_s.arg(files.size())));
    }

    void fileReads_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = shippedFiles();
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file;
    }
    // Read as an import reads it: a web shortcut with one place for the
    // keyword, in the query of an https address, submitted in UTF-8.
    void fileReads()
    {
        QFETCH(QString, file);
        QVERIFY(file.endsWith(u".desktop"_s));
        const QByteArray bytes = fileBytes(file);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        QVERIFY2(!utf8.hasError(), "not UTF-8");
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));

        const ServiceRead read = ReadServiceFile(servicesDir() + u'/' + file);
        QVERIFY2(read.service, qPrintable(read.error));
        const OwnService &service = *read.service;
        QVERIFY(!service.name.isEmpty());
        QCOMPARE(service.encoding, u"UTF-8"_s);
        QVERIFY2(service.searchAddress.startsWith(u"https://"_s),
                 qPrintable(service.searchAddress));
        QVERIFY(service.homePage.startsWith(u"https://"_s));
        QCOMPARE(service.searchAddress.count(u"{searchTerms}"_s), 1);
        const qsizetype query = service.searchAddress.indexOf(u'?');
        QVERIFY(query > 0 && query < service.searchAddress.indexOf(u"{searchTerms}"_s));
        QVERIFY(!service.searchAddress.contains(u'#'));
        // The service brings its shortcuts, as its Keys= has them.
        QCOMPARE(service.shortcuts, keysOf(file));
    }

    void searchLeavesAsHttpsAddress_data() { fileReads_data(); }
    // What a search on the service hands the browser: an https address on
    // the service's host whose query carries the keyword, non-ASCII letters
    // in UTF-8.
    void searchLeavesAsHttpsAddress()
    {
        QFETCH(QString, file);
        const ServiceRead read = ReadServiceFile(servicesDir() + u'/' + file);
        QVERIFY2(read.service, qPrintable(read.error));
        const QString placeholder = KeywordPlaceholder(read.service->searchAddress);
        QCOMPARE(placeholder, u"{searchTerms}"_s);
        const QString address = BuildSearchAddress(read.service->searchAddress, u"storm Ü"_s,
                                                   placeholder, read.service->encoding);
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(address));
        QCOMPARE(url.scheme(), u"https"_s);
        QCOMPARE(url.host(), QUrl(read.service->homePage).host());
        QVERIFY2(address.contains(u"storm+%C3%9C"_s), qPrintable(address));
        QVERIFY(!address.contains(u'{') && !address.contains(u'}'));
    }

    void shortcutsAreLettersAndDigits_data() { fileReads_data(); }
    void shortcutsAreLettersAndDigits()
    {
        QFETCH(QString, file);
        const QStringList keys = keysOf(file);
        QVERIFY(!keys.isEmpty());
        for (const QString &key : keys) {
            QVERIFY2(!key.isEmpty(), "an empty shortcut");
            for (const QChar ch : key)
                QVERIFY2(ch.isLetterOrNumber(), qPrintable(key));
            // A category's name keeps its meaning where a shortcut is typed.
            QVERIFY2(!CategoryFolders.contains(key.toLower()), qPrintable(key));
        }
    }

    // One service per shortcut across every category, whatever its case.
    void shortcutsAreUnique()
    {
        QHash<QString, QString> owner;
        for (const QString &file : shippedFiles())
            for (const QString &key : keysOf(file)) {
                const QString folded = key.toLower();
                QVERIFY2(!owner.contains(folded),
                         qPrintable(u"%1 in %2 and %3"_s.arg(key, owner.value(folded), file)));
                owner.insert(folded, file);
            }
        QVERIFY(owner.size() >= 48);
    }
};

QTEST_GUILESS_MAIN(TestShippedServices)
#include "test_shipped_services.moc"
