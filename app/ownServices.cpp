// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own services: the dialog that manages them, files dropped on
// the window, and the grid following their changes.
#include "app/main.h"

#include "ui_TOVForm.h"

#include "catalogue/ownServices.h"
#include "servicefiles/serviceQuestions.h"
#include "servicefiles/servicesForm.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

namespace
{

QStringList localFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

} // namespace

void TOVForm::Services1Click(QObject *)
{
    TServicesForm form(CurrentType, this);
    connect(&form, &TServicesForm::changed, this, &TOVForm::RefreshServiceRows);
    form.exec();
}

void TOVForm::RefreshServiceRows()
{
    if (CurrentType == 0)
        return;
    // As a category switch sets it: the selection collapses onto the current
    // row when the count changes.
    const bool sameCount = m_ui->WWWDrawGrid->rowCount() == ServiceRowCount(CurrentType);
    m_ui->WWWDrawGrid->setRowCount(ServiceRowCount(CurrentType));
    if (sameCount)
        m_ui->WWWDrawGrid->announceRowsChanged();
    m_ui->WWWDrawGrid->viewport()->update();
}

void TOVForm::ImportFiles(const QStringList &files, int category)
{
    const int c = category == 0 ? ImportServiceFilesAsking(this, files, CurrentType).category
                                : ImportServiceFilesInto(this, files, category).category;
    if (c == 0)
        return;
    // The imported services show in their category.
    ShowCategory(c);
}

void TOVForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TOVForm::dropEvent(QDropEvent *event)
{
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // The questions are asked once the drop has finished, not inside it.
    QTimer::singleShot(0, this, [this, files] { ImportFiles(files); });
}
