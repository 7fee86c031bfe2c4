// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/browserImportForm.h"

#include "ui_TBrowserImportForm.h"

#include "catalogue/categories.h"
#include "catalogue/serviceCheck.h"
#include "platform/visibleText.h"
#include "platform/session/errorBox.h"
#include "platform/widgets/accessibleRoles.h"
#include "servicefiles/engineRows.h"
#include "servicefiles/serviceFiles.h"
#include "servicefiles/serviceQuestions.h"
#include "servicefiles/todaysServices.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

constexpr int EngineRole = Qt::UserRole;
// Set once a row has been marked: from then on its box is the user's.
constexpr int MarkedRole = Qt::UserRole + 1;
enum Column { NameColumn, ShortcutColumn, AddressColumn };

BrowserImportAnswer &browserImportAnswer()
{
    static BrowserImportAnswer answer;
    return answer;
}

// A check box ticked or cleared is said at once, as a stock check box is.
void announceCheck(QTreeWidget *tree, QTreeWidgetItem *item)
{
    if (!AnnouncementsHeard())
        return;
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(tree);
    QAccessibleTableInterface *table = view ? view->tableInterface() : nullptr;
    QAccessibleInterface *cell =
        table ? table->cellAt(tree->indexOfTopLevelItem(item), NameColumn) : nullptr;
    if (!cell)
        return;
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(cell, checked);
    Announce(&event);
}

} // namespace

TBrowserImportForm::TBrowserImportForm(const QList<EngineSource> &sources, int category,
                                       QWidget *parent, const QStringList &sourceNotices)
    : QDialog(parent), m_ui(std::make_unique<Ui::TBrowserImportForm>()), m_sources(sources),
      m_sourceNotices(sourceNotices)
{
    m_ui->setupUi(this);
    QHeaderView *header = m_ui->EngineList->header();
    header->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ShortcutColumn, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    for (int c = 1; c <= CategoryCount; ++c)
        m_ui->CategoryBox->addItem(CategoryCaption(c));
    // The box lists categories from 1, so category 3 selects index 2; a category of 0 or below is
    // raised to 1 and selects the first.
    m_ui->CategoryBox->setCurrentIndex(std::max(category, 1) - 1);
    for (const EngineSource &source : m_sources)
        m_ui->SourceBox->addItem(source.title);
    m_ui->ButtonBox->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("TServicesForm", "&Import"));
    // These are connected only after the boxes are filled: adding the first item to an empty box
    // changes its current index, which would otherwise start a reading here. The first source is
    // read explicitly below.
    connect(m_ui->SourceBox, &QComboBox::currentIndexChanged, this,
            &TBrowserImportForm::showSource);
    connect(m_ui->CategoryBox, &QComboBox::currentIndexChanged, this,
            &TBrowserImportForm::markAlreadyYours);
    // addEngines and markAlreadyYours block the list's signals while they set texts and boxes, so
    // this reaches checkChanged only for changes the user makes.
    connect(m_ui->EngineList, &QTreeWidget::itemChanged, this, &TBrowserImportForm::checkChanged);
    connect(m_ui->ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // With nothing listed, no row is checked, so updateButtons leaves Import disabled.
    if (m_sources.isEmpty()) {
        m_ui->SourceBox->setEnabled(false);
        showMessage(tr("No browser profile and no web shortcuts were found for this user."));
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
        // The sources are read here, on the window's thread, before the dialog is shown.
        showAllSources();
    } else {
        showSource(0);
    }
}

TBrowserImportForm::~TBrowserImportForm() = default;

int TBrowserImportForm::category() const
{
    // Back to the category's number; an empty box (index -1) gives 0.
    return m_ui->CategoryBox->currentIndex() + 1;
}

bool TBrowserImportForm::reading() const
{
    // False when nothing was started, as for the grouped list or no sources, or once the thread
    // has finished.
    return m_reading && !m_reading->finished();
}

bool TBrowserImportForm::grouped() const
{
    // An empty list is tested first because std::all_of is true on an empty range.
    return !m_sources.isEmpty() &&
           std::all_of(m_sources.cbegin(), m_sources.cend(),
                       [](const EngineSource &source) { return source.category > 0; });
}

QList<std::pair<int, OwnService>> TBrowserImportForm::checkedByCategory() const
{
    QList<std::pair<int, OwnService>> services;
    const QTreeWidget *list = m_ui->EngineList;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        // Heading rows hold -1 and rows that cannot be imported have no service; both are skipped,
        // as is any index outside m_shown.
        const int index = item->data(NameColumn, EngineRole).toInt();
        if (item->checkState(NameColumn) != Qt::Checked || index < 0 || index >= m_shown.size() ||
            !m_shown[index].engine.service)
            continue;
        const int c = m_shown[index].category;
        // A row read for the chosen source has category 0 and goes into the box's category: with
        // the box at index 2 it goes into category 3.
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
    QTreeWidget *list = m_ui->EngineList;
    for (const ServiceItem &engine : engines.engines) {
        // Taken before the append, so it is the new entry's position: with 3 engines shown, the
        // new row holds 3.
        const int index = int(m_shown.size());
        m_shown.append({c, engine});
        // Each cell one line that shows what it holds: a name from another
        // program's file may carry line breaks or characters that hide.
        auto *item = new QTreeWidgetItem(
            {VisibleText(engine.name), VisibleText(engine.keyword),
             engine.service ? ShownSearchAddress(engine.service->searchAddress) : engine.note});
        item->setData(NameColumn, EngineRole, index);
        item->setIcon(NameColumn, EngineIcon(engine.icon));
        // A long address or reason is cut at the column's edge.
        item->setToolTip(AddressColumn, item->text(AddressColumn));
        if (engine.service) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            // Today's services are offered checked (but none the user has).
            item->setCheckState(NameColumn, c > 0 ? Qt::Checked : Qt::Unchecked);
        } else {
            // Disabled, neither checkable nor selectable, and given no check state, so it is never
            // counted as checked.
            item->setFlags(Qt::NoItemFlags);
        }
        list->addTopLevelItem(item);
    }
}

// Marks the engines the category they go into already has, by the
// duplicate rule, and counts them; those marked as the list is first shown
// start unchecked.
void TBrowserImportForm::markAlreadyYours()
{
    QTreeWidget *list = m_ui->EngineList;
    // Without the blocker, each relabelled or unchecked row would raise itemChanged, announcing a
    // check and rebuilding the checked list once per row; updateButtons runs once at the end
    // instead.
    const QSignalBlocker blocker(list);
    QList<DuplicateFinder> existing;
    // Indexed by the category's number; slot 0 is empty, so a category of 0 (empty box) finds no
    // duplicates.
    for (int c = 0; c <= CategoryCount; ++c)
        existing.append(DuplicateFinder(c > 0 ? OwnServices(c) : QList<OwnService>()));
    qsizetype engines = 0;
    qsizetype had = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        const int index = item->data(NameColumn, EngineRole).toInt();
        // Headings hold -1 and are neither marked nor counted.
        if (index < 0 || index >= m_shown.size())
            continue;
        ++engines;
        const Shown &shown = m_shown[index];
        const int c = shown.category > 0 ? shown.category : category();
        const bool yours =
            shown.engine.service && existing[c].duplicateOf(*shown.engine.service) >= 0;
        const QString name = VisibleText(shown.engine.name);
        item->setText(NameColumn, yours ? tr("%1 (already yours)").arg(name) : name);
        // Only the first marking unchecks a duplicate. Afterwards, for example when the category
        // box changes, a row is relabelled but its box is left as the user set it.
        if (yours && !item->data(NameColumn, MarkedRole).toBool())
            item->setCheckState(NameColumn, Qt::Unchecked);
        item->setData(NameColumn, MarkedRole, true);
        had += yours ? 1 : 0;
    }
    // With no engines there is no count, so the label is hidden.
    const QString counts = engines == 0 ? QString() : EngineCountText(engines, had);
    m_ui->CountLabel->setText(counts);
    m_ui->CountLabel->setVisible(!counts.isEmpty());
    list->setAccessibleDescription(counts);
    updateButtons();
}

void TBrowserImportForm::showSource(int index)
{
    // The grouped list shows every source at once, so a change of source is ignored.
    if (grouped())
        return;
    QTreeWidget *list = m_ui->EngineList;
    list->clear();
    m_shown.clear();
    // Destroying the previous reading interrupts and waits for its thread, so its result can no
    // longer arrive as the new source's.
    m_reading.reset();
    m_ui->CountLabel->hide();
    // The box reports -1 when it has no current item.
    if (index < 0 || index >= m_sources.size()) {
        updateButtons();
        return;
    }
    showMessage(tr("Reading %1\u2026").arg(m_sources[index].title));
    AnnounceMessage(m_ui->MessageLabel);
    // The engines are read on a thread of their own; showRead runs once that thread has finished.
    m_reading = std::make_unique<EngineReading>(m_sources[index]);
    connect(m_reading.get(), &EngineReading::read, this, &TBrowserImportForm::showRead);
    updateButtons();
}

void TBrowserImportForm::showRead()
{
    const EngineList &engines = m_reading->engines();
    {
        const QSignalBlocker blocker(m_ui->EngineList);
        // Category 0: these rows go into whatever category the box names at import time.
        addEngines(0, engines);
    }
    markAlreadyYours();
    // A whole-file error replaces the notice; either one is shown below the source notices.
    showMessage(engines.error.isEmpty() ? engines.notice : engines.error);
    // What was found is said as the reading ends, as the reading was.
    AnnounceMessage(m_ui->CountLabel);
    if (!m_ui->MessageLabel->text().isEmpty())
        AnnounceMessage(m_ui->MessageLabel);
    if (QTreeWidgetItem *first = m_ui->EngineList->topLevelItem(0))
        m_ui->EngineList->setCurrentItem(first);
}

void TBrowserImportForm::showAllSources()
{
    QTreeWidget *list = m_ui->EngineList;
    QStringList messages;
    {
        const QSignalBlocker blocker(list);
        for (const EngineSource &source : m_sources) {
            // The category's caption heads its services.
            auto *heading = new QTreeWidgetItem({source.title});
            // Marks the row as a heading, not an engine; with only ItemIsEnabled it cannot be
            // checked or selected.
            heading->setData(NameColumn, EngineRole, -1);
            heading->setFlags(Qt::ItemIsEnabled);
            QFont bold = list->font();
            bold.setBold(true);
            heading->setFont(NameColumn, bold);
            list->addTopLevelItem(heading);
            // Called after the item is added because spanning needs the item to be in a tree.
            heading->setFirstColumnSpanned(true);
            const EngineList engines = ReadEngineSource(source);
            addEngines(source.category, engines);
            // Each source's error or notice is prefixed with its title, so the joined lines say
            // where each one came from.
            if (const QString message = engines.error.isEmpty() ? engines.notice : engines.error;
                !message.isEmpty())
                messages << source.title + u": "_s + message;
        }
    }
    markAlreadyYours();
    showMessage(messages.join(u'\n'));
}

void TBrowserImportForm::showMessage(const QString &message)
{
    // The notices from finding the sources always come first; an empty message leaves only them.
    QStringList lines = m_sourceNotices;
    if (!message.isEmpty())
        lines << message;
    m_ui->MessageLabel->setText(lines.join(u'\n'));
}

void TBrowserImportForm::checkChanged(QTreeWidgetItem *item, int column)
{
    // Only the name column holds a check box, so only changes there are announced.
    if (column == NameColumn)
        announceCheck(m_ui->EngineList, item);
    updateButtons();
}

void TBrowserImportForm::updateButtons()
{
    // Import is enabled only while at least one importable row is checked.
    m_ui->ButtonBox->button(QDialogButtonBox::Ok)->setEnabled(!checkedServices().isEmpty());
}

ScopedOverride<BrowserImportAnswer> AnswerBrowserImport(BrowserImportAnswer answer)
{
    return ScopedOverride<BrowserImportAnswer>(browserImportAnswer(), std::move(answer));
}

ImportDone ImportFromBrowserAsking(QWidget *parent)
{
    QStringList notices;
    const QList<EngineSource> sources = FindEngineSources(&notices);
    TBrowserImportForm form(sources, 1, parent, notices);
    int result = QDialog::Rejected;
    // A test's answer is called without running the dialog.
    if (browserImportAnswer()) {
        // A test's answer sees the engines read.
        while (form.reading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Delivers what was queued after the reading ended before the answer looks at the form.
        QCoreApplication::processEvents();
        result = browserImportAnswer()(form);
    } else {
        result = form.exec();
    }
    if (result != QDialog::Accepted)
        return {};
    const int c = form.category();
    // Each imported name is prefixed with the source's title: the source "Default" and the engine
    // "Wiki" give "Default, Wiki".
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
    // A default ImportDone has category 0, which tells the caller nothing was imported.
    if (report.added.isEmpty())
        return {};
    return {c, report.added};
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
    // These sources name their categories, so the form reads them in its constructor and the
    // answer sees them at once, without waiting.
    const int result = browserImportAnswer() ? browserImportAnswer()(form) : form.exec();
    if (result != QDialog::Accepted)
        return {};
    // Indexed by the category's number; slot 0 stays unused because every row here has its own
    // category.
    QList<ServiceItem> items[CategoryCount + 1];
    for (const auto &[c, service] : form.checkedByCategory())
        items[c].append({service.name, QString(), service, QString()});
    QList<ImportDone> done;
    QStringList messages;
    // Categories are imported in order, so the result follows the categories' order. All reports'
    // messages are gathered into a single error box.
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
