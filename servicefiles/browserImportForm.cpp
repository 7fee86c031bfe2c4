// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/browserImportForm.h"

#include "ui_TBrowserImportForm.h"

#include "catalogue/categories.h"
#include "platform/session/errorBox.h"
#include "servicefiles/serviceFiles.h"
#include "servicefiles/serviceQuestions.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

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
    } else {
        showSource(0);
    }
}

TBrowserImportForm::~TBrowserImportForm() = default;

int TBrowserImportForm::category() const
{
    return m_ui->CategoryBox->currentIndex() + 1;
}

QList<OwnService> TBrowserImportForm::checkedServices() const
{
    QList<OwnService> services;
    for (int i = 0; i < m_ui->EngineList->count(); ++i) {
        const QListWidgetItem *item = m_ui->EngineList->item(i);
        const int index = item->data(EngineRole).toInt();
        if (item->checkState() == Qt::Checked && index >= 0 && index < m_engines.engines.size() &&
            m_engines.engines[index].service)
            services << *m_engines.engines[index].service;
    }
    return services;
}

void TBrowserImportForm::showSource(int index)
{
    QListWidget *list = m_ui->EngineList;
    const QSignalBlocker blocker(list);
    list->clear();
    m_engines =
        index >= 0 && index < m_sources.size() ? ReadEngineSource(m_sources[index]) : EngineList();
    for (int i = 0; i < m_engines.engines.size(); ++i) {
        const ServiceItem &engine = m_engines.engines[i];
        auto *item =
            new QListWidgetItem(engine.name + u" - "_s +
                                (engine.service ? engine.service->searchAddress : engine.note));
        item->setData(EngineRole, i);
        if (engine.service) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        } else {
            item->setFlags(Qt::NoItemFlags);
        }
        list->addItem(item);
    }
    m_ui->MessageLabel->setText(m_engines.error.isEmpty() ? m_engines.notice : m_engines.error);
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
