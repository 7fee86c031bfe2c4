// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/browser.h"
#include "platform/error.h"
#include "tests/support/memoryRegistry.h"
#include "platform/desktop/programStarter.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(MemoryRegistryTree)

namespace
{

const QString Htm = u".htm"_s;
const QString HtmlCommand = u"htmlfile\\shell\\open\\command"_s;
const QString RootCommand = u"shell\\open\\command"_s;

ScopedOverride<RegistryFactory> UseTree(const MemoryRegistryTree &tree)
{
    return OverrideRegistry([tree] { return std::make_unique<MemoryRegistry>(tree); });
}

MemoryRegistryTree Tree(std::initializer_list<std::pair<QString, QString>> defaultValues)
{
    MemoryRegistryTree tree;
    for (const auto &[path, text] : defaultValues)
        tree.SetText(path, QString(), text);
    return tree;
}

} // namespace

class TestBrowserDiscovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void openKey_data();
    void openKey();
    void discoverBrowser_data();
    void discoverBrowser();
    void nonTextValueRaisesAndKeepsBrowser_data();
    void nonTextValueRaisesAndKeepsBrowser();
    void launchInBrowser_data();
    void launchInBrowser();
};

void TestBrowserDiscovery::cleanup()
{
    BrowserPath.clear();
    BrowserArgs.clear();
}

void TestBrowserDiscovery::openKey_data()
{
    QTest::addColumn<QStringList>("opens");
    QTest::addColumn<QString>("value");

    QTest::newRow("name is relative to the open key") << QStringList{u"a"_s, u"b"_s} << u"a\\b"_s;
    QTest::newRow("leading backslash starts from the root")
        << QStringList{u"a"_s, u"\\b"_s} << u"b"_s;
    QTest::newRow("failed open keeps the open key") << QStringList{u"a"_s, u"missing"_s} << u"a"_s;
    QTest::newRow("key names match regardless of case") << QStringList{u"A\\B"_s} << u"a\\b"_s;
    QTest::newRow("no key open reads empty") << QStringList{u"missing"_s} << QString();
}

void TestBrowserDiscovery::openKey()
{
    QFETCH(QStringList, opens);
    QFETCH(QString, value);
    MemoryRegistry registry(Tree({{u"a"_s, u"a"_s}, {u"a\\b"_s, u"a\\b"_s}, {u"b"_s, u"b"_s}}));
    for (const QString &name : opens)
        registry.OpenKey(name);
    QCOMPARE(registry.ReadString(QString()), value);
}

void TestBrowserDiscovery::discoverBrowser_data()
{
    QTest::addColumn<MemoryRegistryTree>("tree");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("args");

    const QString command = uR"("C:\Program Files\Browser\browser.exe" -nohome)"_s;
    QTest::newRow("class named by .htm gives the command")
        << Tree({{Htm, u"htmlfile"_s}, {HtmlCommand, command}, {RootCommand, u"root.exe"_s}})
        << uR"("C:\Program Files\Browser\browser.exe")"_s << u"-nohome"_s;
    QTest::newRow("class key is found from the root, not under .htm")
        << Tree({{Htm, u"htmlfile"_s},
                 {Htm + u"\\"_s + HtmlCommand, u"wrong.exe"_s},
                 {HtmlCommand, command}})
        << uR"("C:\Program Files\Browser\browser.exe")"_s << u"-nohome"_s;
    QTest::newRow("missing .htm reads the command under the root")
        << Tree({{RootCommand, u"root.exe -a"_s}}) << u"root.exe"_s << u"-a"_s;
    QTest::newRow("empty class reads the command under the root")
        << Tree({{Htm, QString()}, {RootCommand, u"root.exe -a"_s}}) << u"root.exe"_s << u"-a"_s;
    QTest::newRow("missing command key gives both empty")
        << Tree({{Htm, u"htmlfile"_s}, {RootCommand, u"root.exe -a"_s}}) << QString() << QString();
    QTest::newRow("nothing registered gives both empty")
        << MemoryRegistryTree() << QString() << QString();

    MemoryRegistryTree expandable = Tree({{Htm, u"htmlfile"_s}});
    expandable.SetValue(HtmlCommand, QString(),
                        {RegistryValueType::ExpandableText, uR"(%ProgramFiles%\b.exe -nohome)"_s});
    QTest::newRow("expandable command stays unexpanded")
        << expandable << uR"(%ProgramFiles%\b.exe)"_s << u"-nohome"_s;
}

void TestBrowserDiscovery::discoverBrowser()
{
    QFETCH(MemoryRegistryTree, tree);
    QFETCH(QString, path);
    QFETCH(QString, args);
    BrowserPath = u"previous.exe"_s;
    BrowserArgs = u"-previous"_s;
    const auto registry = UseTree(tree);
    DiscoverBrowser();
    QCOMPARE(BrowserPath, path);
    QCOMPARE(BrowserArgs, args);
}

void TestBrowserDiscovery::nonTextValueRaisesAndKeepsBrowser_data()
{
    QTest::addColumn<MemoryRegistryTree>("tree");

    MemoryRegistryTree dwordClass;
    dwordClass.SetValue(Htm, QString(), {RegistryValueType::Dword, 1u});
    dwordClass.SetText(RootCommand, QString(), u"root.exe"_s);
    QTest::newRow("class of number type") << dwordClass;

    MemoryRegistryTree binaryCommand = Tree({{Htm, u"htmlfile"_s}});
    binaryCommand.SetValue(HtmlCommand, QString(),
                           {RegistryValueType::Binary, QByteArray("b.exe")});
    QTest::newRow("command of binary type") << binaryCommand;
}

void TestBrowserDiscovery::nonTextValueRaisesAndKeepsBrowser()
{
    QFETCH(MemoryRegistryTree, tree);
    BrowserPath = u"\"C:\\b.exe\""_s;
    BrowserArgs = u"-b"_s;
    const auto registry = UseTree(tree);
    QString message;
    try {
        DiscoverBrowser();
    } catch (const AppError &error) {
        message = error.message();
    }
    QCOMPARE(message, u"Invalid data type for ''"_s);
    QCOMPARE(BrowserPath, u"\"C:\\b.exe\""_s);
    QCOMPARE(BrowserArgs, u"-b"_s);
}

void TestBrowserDiscovery::launchInBrowser_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QStringList>("started");

    const QString address = u"http://www.orvanta.example/"_s;
    QTest::newRow("quoted path alone starts with the address only")
        << u"\"/opt/My Browser/run\""_s << QString()
        << QStringList{u"/opt/My Browser/run"_s, address};
    QTest::newRow("options and placeholder come before the address")
        << u"\"/usr/bin/browser\""_s << uR"(-url "%1")"_s
        << QStringList{u"/usr/bin/browser"_s, u"-url"_s, u"%1"_s, address};
    QTest::newRow("unquoted name as stored")
        << u"browser"_s << u"--new-window"_s
        << QStringList{u"browser"_s, u"--new-window"_s, address};
    QTest::newRow("empty path starts nothing") << QString() << u"-a"_s << QStringList();
}

void TestBrowserDiscovery::launchInBrowser()
{
    QFETCH(QString, path);
    QFETCH(QString, args);
    QFETCH(QStringList, started);
    QStringList recorded;
    const auto recorder =
        RecordProgramStarts([&recorded](const QString &program, const QStringList &arguments) {
            recorded = QStringList{program} + arguments;
        });
    BrowserPath = path;
    BrowserArgs = args;
    LaunchInBrowser(u"http://www.orvanta.example/"_s);
    QCOMPARE(recorded, started);
}

QTEST_APPLESS_MAIN(TestBrowserDiscovery)
#include "test_browser_discovery.moc"
