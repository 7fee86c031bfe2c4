// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the desktop's associations against GIO, the reference of
// the freedesktop rules: on each tree, the default browser the program finds
// (its desktop id, and the program and arguments it is started with) is the
// one GIO names, with its Exec line as GIO takes it apart.

#include "desktopTree.h"

#include "launch/browser.h"
#include "platform/desktop/desktopRegistry.h"
#include "platform/desktop/programStarter.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

const QString Address = u"http://www.orvanta.example/"_s;

// GIO's answer in a process of its own: the id, then program and arguments.
QStringList GioAnswer()
{
    QProcess gio;
    gio.start(QStringLiteral(GIO_DEFAULT_BROWSER), {});
    if (!gio.waitForFinished(60000)) {
        gio.kill();
        gio.waitForFinished();
        qFatal("the GIO helper was still looking after a minute");
    }
    if (gio.exitStatus() != QProcess::NormalExit || gio.exitCode() != 0)
        qFatal("the GIO helper failed: %s", gio.readAllStandardError().constData());
    QStringList items;
    for (const QByteArray &item : gio.readAllStandardOutput().split('\0'))
        items << QString::fromUtf8(item);
    items.removeLast(); // after the last NUL
    return items;
}

// The program's answer in the same shape.
QStringList ProgramAnswer()
{
    QStringList answer;
    DesktopRegistry registry;
    if (registry.OpenKey(u".htm"_s))
        answer << registry.ReadString(QString());
    const auto recorder = RecordProgramStarts(
        [&](const QString &program, const QStringList &args) { answer << program << args; });
    DiscoverBrowser();
    LaunchInBrowser(Address);
    if (answer.size() > 1 && answer.last() == Address)
        answer.removeLast();
    return answer;
}

} // namespace

class TestGioOracle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void defaultBrowserAsGioFindsIt_data();
    void defaultBrowserAsGioFindsIt();
};

void TestGioOracle::cleanup()
{
    BrowserPath.clear();
    BrowserArgs.clear();
}

void TestGioOracle::defaultBrowserAsGioFindsIt_data()
{
    AddDefaultBrowserRows(TreeRows::AsGioAnswers);
}

void TestGioOracle::defaultBrowserAsGioFindsIt()
{
    QFETCH(TreeFiles, files);
    QFETCH(QByteArray, desktops);
    QFETCH(QString, id);
    DesktopTree tree;
    tree.write(files);
    if (!desktops.isEmpty())
        qputenv("XDG_CURRENT_DESKTOP", desktops);
    const QStringList gio = GioAnswer();
    // GIO sees the tree: it names the browser the row is about.
    QCOMPARE(gio.value(0), id);
    QCOMPARE(ProgramAnswer(), gio);
}

QTEST_GUILESS_MAIN(TestGioOracle)
#include "test_gio_oracle.moc"
