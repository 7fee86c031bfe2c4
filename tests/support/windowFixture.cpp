// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/windowFixture.h"

#include "ui_TOVForm.h"

#include "about/abouForm.h"
#include "app/application.h"
#include "keywords/keywordHistory.h"
#include "keywords/newKeyword.h"
#include "launch/browser.h"
#include "platform/session/documentOpener.h"
#include "platform/session/errorBox.h"
#include "platform/desktop/programStarter.h"
#include "settings/settings.h"
#include "tests/support/memoryRegistry.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

void PrepareTestApplication()
{
    SetUpApplication(*qApp);
}

void DoubleClickRow(DrawGrid *grid, int row)
{
    const QPoint at = grid->cellRect(1, row).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

const SettingsLocation &TestSettingsLocation()
{
    static const SettingsLocation location = ProgramSettingsLocation();
    return location;
}

namespace
{

RegistryFactory BrowserRegistry(const QString &browserCommand, RegistryValueType commandType)
{
    return [browserCommand, commandType] {
        MemoryRegistryTree tree;
        if (!browserCommand.isEmpty()) {
            tree.SetText(u".htm"_s, QString(), u"browser.desktop"_s);
            tree.SetValue(u"browser.desktop\\shell\\open\\command"_s, QString(),
                          RegistryValue{commandType, browserCommand});
        }
        return std::make_unique<MemoryRegistry>(tree);
    };
}

} // namespace

WindowFixture::WindowFixture(const QString &browserCommand, const QByteArray &settingsFile,
                             RegistryValueType commandType)
    : m_errorBoxes(RecordErrorBoxes([this](const QString &message) { errors.append(message); })),
      m_starter(RecordProgramStarts([this](const QString &program, const QStringList &arguments) {
          starts.append({program, arguments});
      })),
      m_opener(RecordDocumentOpens(
          [this](const QString &document) { openedDocuments.append(document); })),
      m_registry(OverrideRegistry(BrowserRegistry(browserCommand, commandType))),
      m_browserNotices(
          RecordBrowserNotices([this](const QString &text) { browserNotices.append(text); }))
{
    QFile::remove(TestSettingsLocation().path);
    if (!settingsFile.isEmpty()) {
        QFile file(TestSettingsLocation().path);
        if (!file.open(QIODevice::WriteOnly) || file.write(settingsFile) != settingsFile.size())
            qWarning("cannot write the settings file");
    }
    ClearKeywordHistory();
    BannerOn = true;
    BrowserPath.clear();
    BrowserArgs.clear();

    CreateForms(TestSettingsLocation());
    OVForm->show();
    if (!QTest::qWaitForWindowExposed(OVForm))
        qWarning("main window not exposed");
    OVForm->activateWindow();
    if (!QTest::qWaitForWindowActive(OVForm))
        qWarning("main window not active");
}

WindowFixture::~WindowFixture()
{
    delete OVForm; // owns the two dialogs
    NewKeywordForm = nullptr;
    AboutForm = nullptr;
    QFile::remove(TestSettingsLocation().path);
    ClearKeywordHistory();
}

void WindowFixture::answerNextKeywordDialog(const QString &text, bool accept)
{
    QTimer::singleShot(0, NewKeywordForm, [text, accept] {
        TNewKeywordForm *form = NewKeywordForm;
        QTest::keyClicks(form->NewKeyword(), text);
        if (accept)
            QTest::keyClick(form->NewKeyword(), Qt::Key_Return);
        else
            form->findChild<QPushButton *>(u"BitBtn1"_s)->click();
    });
}
