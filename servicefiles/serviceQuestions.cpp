// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/serviceQuestions.h"

#include "catalogue/categories.h"
#include "platform/session/errorBox.h"
#include "servicefiles/serviceFiles.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

ServiceQuestion &serviceQuestion()
{
    static ServiceQuestion answer;
    return answer;
}

ImportCategoryQuestion &importCategoryQuestion()
{
    static ImportCategoryQuestion answer;
    return answer;
}

} // namespace

ScopedOverride<ServiceQuestion> AnswerServiceQuestions(ServiceQuestion answer)
{
    return ScopedOverride<ServiceQuestion>(serviceQuestion(), std::move(answer));
}

bool AskServiceQuestion(QWidget *parent, const QString &text, const QString &title)
{
    if (serviceQuestion())
        return serviceQuestion()(text);
    return QMessageBox::question(parent, title.isEmpty() ? ApplicationTitle() : title, text) ==
           QMessageBox::Yes;
}

ScopedOverride<ImportCategoryQuestion> AnswerImportCategory(ImportCategoryQuestion answer)
{
    return ScopedOverride<ImportCategoryQuestion>(importCategoryQuestion(), std::move(answer));
}

QString ImportQuestionText(const QStringList &names, int category)
{
    // A few names are read at a glance; a long list is counted.
    constexpr qsizetype Listed = 3;
    QStringList quoted;
    for (qsizetype i = 0; i < names.size() && i < Listed; ++i)
        quoted << u"\"%1\""_s.arg(names[i]);
    // The category as the dialog lists it, in the user's language.
    const QString into = CategoryCaption(category);
    if (names.size() == 1)
        return QCoreApplication::translate("TServicesForm", "Import %1 into %2?")
            .arg(quoted.first(), into);
    if (names.size() <= Listed)
        return QCoreApplication::translate("TServicesForm", "Import %1 and %2 into %3?")
            .arg(quoted.mid(0, quoted.size() - 1).join(u", "_s), quoted.last(), into);
    return QCoreApplication::translate("TServicesForm", "Import %1 and %2 more into %3?")
        .arg(quoted.join(u", "_s), QString::number(names.size() - Listed), into);
}

QString ImportQuestionTitle(qsizetype count)
{
    return count == 1 ? QCoreApplication::translate("TServicesForm", "Import Service")
                      : QCoreApplication::translate("TServicesForm", "Import Services");
}

int AskImportCategory(QWidget *parent, int current, const QStringList &names)
{
    if (importCategoryQuestion())
        return importCategoryQuestion()(current);
    QStringList categories;
    for (int c = 1; c <= CategoryCount; ++c)
        categories << CategoryCaption(c);
    QInputDialog dialog(parent);
    dialog.setWindowTitle(ImportQuestionTitle(names.size()));
    dialog.setComboBoxItems(categories);
    dialog.setComboBoxEditable(false);
    dialog.setOkButtonText(QCoreApplication::translate("TServicesForm", "&Import"));
    const int offered = std::clamp(current, 1, CategoryCount);
    dialog.setTextValue(CategoryCaption(offered));
    dialog.setLabelText(ImportQuestionText(names, offered));
    // The question follows the category chosen.
    QObject::connect(&dialog, &QInputDialog::textValueChanged, &dialog,
                     [&dialog, &categories, &names](const QString &chosen) {
                         const qsizetype c = categories.indexOf(chosen) + 1;
                         if (c >= 1)
                             dialog.setLabelText(ImportQuestionText(names, int(c)));
                     });
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    return int(categories.indexOf(dialog.textValue())) + 1;
}

namespace
{

void showMessages(const QStringList &messages)
{
    if (!messages.isEmpty())
        ShowStandardError(messages.join(u'\n'));
}

ImportDone addAsking(QWidget *parent, const QList<ServiceItem> &items, int c, QStringList messages)
{
    const ImportReport report =
        AddServicesRead(items, c, [parent](const OwnService &existing, const OwnService &) {
            return AskServiceQuestion(
                parent,
                QCoreApplication::translate("TServicesForm", "\"%1\" is already there. Replace it?")
                    .arg(existing.name));
        });
    showMessages(messages + report.messages);
    if (report.added.isEmpty())
        return ImportDone();
    return ImportDone{c, report.added};
}

} // namespace

ImportDone ImportServiceFilesAsking(QWidget *parent, const QStringList &files, int current)
{
    const QList<ServiceItem> items = ReadServiceFiles(files);
    // What cannot be read is said before anything is asked.
    showMessages(RefusalMessages(items));
    // Each name once, however many files give it.
    QStringList names;
    QSet<QString> named;
    for (const ServiceItem &item : items) {
        if (!item.service)
            continue;
        const QString folded = item.service->name.toCaseFolded();
        if (!named.contains(folded)) {
            named.insert(folded);
            names << item.service->name;
        }
    }
    if (names.isEmpty())
        return ImportDone();
    const int c = AskImportCategory(parent, current, names);
    if (c < 1 || c > CategoryCount)
        return ImportDone();
    return addAsking(parent, items, c, {});
}

ImportDone ImportServiceFilesInto(QWidget *parent, const QStringList &files, int c)
{
    if (c < 1 || c > CategoryCount)
        return ImportDone();
    const QList<ServiceItem> items = ReadServiceFiles(files);
    return addAsking(parent, items, c, RefusalMessages(items));
}
