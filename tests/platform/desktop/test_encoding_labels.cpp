// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Character-set labels read the way the programs that write them read them.
#include "platform/desktop/encodingLabels.h"
#include "platform/desktop/textEncoding.h"

#include <QTest>

// Lets LabelRules be a column type for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(LabelRules)

class TestEncodingLabels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void label_data()
    {
        QTest::addColumn<LabelRules>("rules");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected"); // empty: names no character set
        const LabelRules kde = LabelRules::Icu;
        const LabelRules web = LabelRules::Web;
        // KDE's files, read through Qt's converters (ICU): blanks, case, "-"
        // and "_" do not count.
        QTest::newRow("KDE: cp 1251 as KDE writes it") << kde << "cp 1251"
                                                       << "windows-1251";
        // CP1251 and "windows 1251" end at the same canonical name, windows-1251.
        QTest::newRow("KDE: CP1251") << kde << "CP1251"
                                     << "windows-1251";
        QTest::newRow("KDE: windows 1251 with a blank") << kde << "windows 1251"
                                                        << "windows-1251";
        QTest::newRow("KDE: ISO-8859-15") << kde << "ISO-8859-15"
                                          << "ISO-8859-15";
        QTest::newRow("KDE: iso 8859 15") << kde << "iso 8859 15"
                                          << "ISO-8859-15";
        // latin9 is an alias that the converter resolves to ISO-8859-15.
        QTest::newRow("KDE: latin9") << kde << "latin9"
                                     << "ISO-8859-15";
        // Under Icu rules ISO-8859-1 stays itself; the web row further down reads the same label
        // as windows-1252.
        QTest::newRow("KDE: ISO-8859-1 is Latin-1 itself") << kde << "ISO-8859-1"
                                                           << "ISO-8859-1";
        QTest::newRow("KDE: Shift_JIS") << kde << "Shift_JIS"
                                        << "Shift_JIS";
        QTest::newRow("KDE: sjis") << kde << "sjis"
                                   << "Shift_JIS";
        QTest::newRow("KDE: utf8") << kde << "utf8"
                                   << "UTF-8";
        QTest::newRow("KDE: UTF 8") << kde << "UTF 8"
                                    << "UTF-8";
        QTest::newRow("KDE: koi8-r") << kde << "koi8-r"
                                     << "KOI8-R";
        QTest::newRow("KDE: EUC-JP") << kde << "EUC-JP"
                                     << "EUC-JP";
        QTest::newRow("KDE: GB2312") << kde << "gb2312"
                                     << "GB2312";
        QTest::newRow("KDE: Big5") << kde << "Big5"
                                   << "Big5";
        // The expected name is in the converter's own spelling, CP850, not a windows- form.
        QTest::newRow("KDE: cp 850, only the converter knows it") << kde << "cp 850"
                                                                  << "CP850";
        // Blanks around the label are dropped too.
        QTest::newRow("KDE: blanks around") << kde << "  windows-1252 "
                                            << "windows-1252";
        QTest::newRow("KDE: no such set") << kde << "klingon"
                                          << "";
        // Once "-" does not count, "--" is left empty and names nothing.
        QTest::newRow("KDE: punctuation only") << kde << "--"
                                               << "";
        // A trailing //IGNORE makes the whole label no name rather than UTF-8.
        QTest::newRow("KDE: converter options are no name") << kde << "UTF-8//IGNORE"
                                                            << "";
        // The Encoding Standard, as Firefox and OpenSearch readers read it.
        QTest::newRow("web: windows-1251") << web << "windows-1251"
                                           << "windows-1251";
        QTest::newRow("web: cp1251") << web << "cp1251"
                                     << "windows-1251";
        QTest::newRow("web: utf8") << web << "utf8"
                                   << "UTF-8";
        QTest::newRow("web: UTF-8 in capitals") << web << "UTF-8"
                                                << "UTF-8";
        // Here ISO-8859-1 and ascii both map to windows-1252, unlike under Icu rules.
        QTest::newRow("web: ISO-8859-1 is windows-1252") << web << "ISO-8859-1"
                                                         << "windows-1252";
        QTest::newRow("web: ascii is windows-1252") << web << "ascii"
                                                    << "windows-1252";
        // Web labels match only after trimming and ignoring case, and neither latin9 nor "cp 1251"
        // with its blank is a label there.
        QTest::newRow("web: latin9 is no web label") << web << "latin9"
                                                     << "";
        QTest::newRow("web: cp 1251 with a blank is no web label") << web << "cp 1251"
                                                                   << "";
        QTest::newRow("web: Shift_JIS") << web << "Shift_JIS"
                                        << "Shift_JIS";
        QTest::newRow("web: x-sjis") << web << "x-sjis"
                                     << "Shift_JIS";
        QTest::newRow("web: ISO-8859-15") << web << "ISO-8859-15"
                                          << "ISO-8859-15";
        // ASCII whitespace, here a tab, a blank and a newline, is trimmed before matching.
        QTest::newRow("web: ASCII blanks around") << web << "\t gbk \n"
                                                  << "GBK";
        // UTF-16 labels answer UTF-8, the set a form is submitted in.
        QTest::newRow("web: UTF-16 is submitted as UTF-8") << web << "utf-16le"
                                                           << "UTF-8";
        // A label of the Encoding Standard's replacement encoding gives no set at all.
        QTest::newRow("web: iso-2022-kr names nothing to send") << web << "iso-2022-kr"
                                                                << "";
        QTest::newRow("web: empty") << web << ""
                                    << "";
    }
    void label()
    {
        QFETCH(LabelRules, rules);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        // Labels that name nothing give nullopt, read as an empty QString to compare with the
        // empty expected value.
        const std::optional<QString> read = EncodingForLabel(label, rules);
        QCOMPARE(read.value_or(QString()), expected);
        // Any name that is given must be one IsKnownEncoding accepts; the message shows the name
        // on failure.
        if (read)
            QVERIFY2(IsKnownEncoding(*read), qPrintable(*read));
    }
};

// Runs the rows without a GUI application.
QTEST_GUILESS_MAIN(TestEncodingLabels)
#include "test_encoding_labels.moc"
