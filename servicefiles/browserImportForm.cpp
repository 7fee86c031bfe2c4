// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/browserImportForm.h"

#include "ui_TBrowserImportForm.h"

#include "catalogue/categories.h"
#include "catalogue/serviceCheck.h"
#include "platform/visibleText.h"
#include "platform/session/errorBox.h"
#include "servicefiles/serviceFiles.h"
#include "servicefiles/serviceQuestions.h"
#include "servicefiles/todaysServices.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

constexpr int EngineRole = Qt::UserRole;

BrowserImportAnswer &browserImportAnswer()
{
    static BrowserImportAnswer answer;
    return answer;
}

} // namespace

TBrowserImportForm::TBrowserImportForm(const QList<EngineSource> &sources, int category,
                                       QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TBrowserImportForm>()), m_sources(sources)
{
    m_ui->setupUi(this);
    for (int c = 1; c <= CategoryCount; ++c)
        m_ui->CategoryBox->addItem(CategoryCaption(c));
    m_ui->CategoryBox->setCurrentIndex(std::max(category, 1) - 1);
    for (const EngineSource &source : m_sources)
        m_ui->SourceBox->addItem(source.title);
    m_ui->ButtonBox->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("TServicesForm", "&Import"));
    connect(m_ui->SourceBox, &QComboBox::currentIndexChanged, this,
            &TBrowserImportForm::showSource);
    connect(m_ui->EngineList, &QListWidget::itemChanged, this, &TBrowserImportForm::updateButtons);
    connect(m_ui->ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (m_sources.isEmpty()) {
        m_ui->SourceBox->setEnabled(false);
        m_ui->MessageLabel->setText(
            tr("No browser profile and no web shortcuts were found for this user."));
        updateButtons();
    } else if (grouped()) {
        // Each category's services go into it: there is nothing to choose
        // but the services.
        setWindowTitle(tr("Today's services"));
        m_ui->EngineList->setAccessibleName(tr("Today's services"));
        for (QWidget *widget :
             {static_cast<QWidget *>(m_ui->SourceLabel), static_cast<QWidget *>(m_ui->SourceBox),
              static_cast<QWidget *>(m_ui->CategoryLabel),
              static_cast<QWidget *>(m_ui->CategoryBox)})
            widget->hide();
        showAllSources();
    } else {
        showSource(0);
    }
}

TBrowserImportForm::~TBrowserImportForm() = default;

int TBrowserImportForm::category() const
{
    return m_ui->CategoryBox->currentIndex() + 1;
}

bool TBrowserImportForm::grouped() const
{
    return !m_sources.isEmpty() &&
           std::all_of(m_sources.cbegin(), m_sources.cend(),
                       [](const EngineSource &source) { return source.category > 0; });
}

QList<std::pair<int, OwnService>> TBrowserImportForm::checkedByCategory() const
{
    QList<std::pair<int, OwnService>> services;
    for (int i = 0; i < m_ui->EngineList->count(); ++i) {
        const QListWidgetItem *item = m_ui->EngineList->item(i);
        const int index = item->data(EngineRole).toInt();
        if (item->checkState() != Qt::Checked || index < 0 || index >= m_shown.size() ||
            !m_shown[index].engine.service)
            continue;
        const int c = m_shown[index].category;
        services.append({c > 0 ? c : category(), *m_shown[index].engine.service});
    }
    return services;
}

QList<OwnService> TBrowserImportForm::checkedServices() const
{
    QList<OwnService> services;
    for (const auto &[c, service] : checkedByCategory())
        services << service;
    return services;
}

void TBrowserImportForm::addEngines(int c, const EngineList &engines)
{
    QListWidget *list = m_ui->EngineList;
    // Those the user already has in the category, by the duplicate rule.
    const DuplicateFinder existing(c > 0 ? OwnServices(c) : QList<OwnService>());
    for (const ServiceItem &engine : engines.engines) {
        const int index = int(m_shown.size());
        m_shown.append({c, engine});
        // Shown as one line that shows what it holds: a name from another
        // program's file may carry line breaks or characters that hide.
        QString text = VisibleText(engine.name) + u" - "_s +
                       (engine.service ? engine.service->searchAddress : engine.note);
        const bool had = c > 0 && engine.service && existing.duplicateOf(*engine.service) >= 0;
        if (had)
            text = tr("%1 (already yours)").arg(text);
        auto *item = new QListWidgetItem(text);
        item->setData(EngineRole, index);
        if (engine.service) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            // Today's services are offered checked, but none the user has.
            item->setCheckState(c > 0 && !had ? Qt::Checked : Qt::Unchecked);
        } else {
            item->setFlags(Qt::NoItemFlags);
        }
        list->addItem(item);
    }
}

void TBrowserImportForm::showSource(int index)
{
    if (grouped())
        return;
    QListWidget *list = m_ui->EngineList;
    const QSignalBlocker blocker(list);
    list->clear();
    m_shown.clear();
    const EngineList engines =
        index >= 0 && index < m_sources.size() ? ReadEngineSource(m_sources[index]) : EngineList();
    addEngines(0, engines);
    m_ui->MessageLabel->setText(engines.error.isEmpty() ? engines.notice : engines.error);
    updateButtons();
}

void TBrowserImportForm::showAllSources()
{
    QListWidget *list = m_ui->EngineList;
    const QSignalBlocker blocker(list);
    QStringList messages;
    for (const EngineSource &source : m_sources) {
        // The category's caption heads its services.
        auto *heading = new QListWidgetItem(source.title);
        heading->setData(EngineRole, -1);
        heading->setFlags(Qt::ItemIsEnabled);
        QFont bold = list->font();
        bold.setBold(true);
        heading->setFont(bold);
        list->addItem(heading);
        const EngineList engines = ReadEngineSource(source);
        addEngines(source.category, engines);
        if (const QString message = engines.error.isEmpty() ? engines.notice : engines.error;
            !message.isEmpty())
            messages << source.title + u": "_s + message;
    }
    m_ui->MessageLabel->setText(messages.join(u'\n'));
    updateButtons();
}

void TBrowserImportForm::updateButtons()
{
    m_ui->ButtonBox->button(QDialogButtonBox::Ok)->setEnabled(!checkedServices().isEmpty());
}

ScopedOverride<BrowserImportAnswer> AnswerBrowserImport(BrowserImportAnswer answer)
{
    return ScopedOverride<BrowserImportAnswer>(browserImportAnswer(), std::move(answer));
}

int ImportFromBrowserAsking(QWidget *parent, int current)
{
    TBrowserImportForm form(FindEngineSources(), current, parent);
    const int result = browserImportAnswer() ? browserImportAnswer()(form) : form.exec();
    if (result != QDialog::Accepted)
        return 0;
    const int c = form.category();
    const QString source = form.ui()->SourceBox->currentText();
    QList<ServiceItem> items;
    for (const OwnService &service : form.checkedServices())
        items.append({source + u", "_s + service.name, QString(), service, QString()});
    const ImportReport report =
        ImportServiceItems(items, c, [parent](const OwnService &existing, const OwnService &) {
            return AskServiceQuestion(
                parent,
                QCoreApplication::translate("TServicesForm", "\"%1\" is already there. Replace it?")
                    .arg(existing.name));
        });
    if (!report.messages.isEmpty())
        ShowStandardError(report.messages.join(u'\n'));
    return report.added.isEmpty() ? 0 : c;
}

QList<ImportDone> ImportTodaysServicesAsking(QWidget *parent)
{
    const QList<EngineSource> sources = TodaysServiceSources(TodaysServicesFolder());
    if (sources.isEmpty()) {
        ShowStandardError(TBrowserImportForm::tr(
            "Today's services were not found: they are installed with the program, under "
            "share/orvanta/services."));
        return {};
    }
    TBrowserImportForm form(sources, 1, parent);
    const int result = browserImportAnswer() ? browserImportAnswer()(form) : form.exec();
    if (result != QDialog::Accepted)
        return {};
    QList<ServiceItem> items[CategoryCount + 1];
    for (const auto &[c, service] : form.checkedByCategory())
        items[c].append({service.name, QString(), service, QString()});
    QList<ImportDone> done;
    QStringList messages;
    for (int c = 1; c <= CategoryCount; ++c) {
        if (items[c].isEmpty())
            continue;
        const ImportReport report = ImportServiceItems(
            items[c], c, [parent, c](const OwnService &existing, const OwnService &) {
                return AskServiceQuestion(
                    parent, QCoreApplication::translate("TServicesForm",
                                                        "\"%1\" is already among the %2 services. "
                                                        "Replace it?")
                                .arg(existing.name, CategoryCaption(c)));
            });
        messages += report.messages;
        if (!report.added.isEmpty())
            done.append({c, report.added});
    }
    if (!messages.isEmpty())
        ShowStandardError(messages.join(u'\n'));
    return done;
}
