// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Requests from the command line: each part runs what its control runs, one
// request at a time, in order, never under a dialog.
#include "app/main.h"

#include "catalogue/ownServices.h"
#include "commandline/commandLine.h"
#include "commandline/requestMessage.h"
#include "keywords/keywordHistory.h"

#include <QApplication>
#include <QEvent>
#include <QScopeGuard>
#include <QTimer>

namespace
{

// What a waiting request holds in memory, near enough to bound them all.
qsizetype sizeOf(const CommandLineRequest &request)
{
    qsizetype size = 64 + request.keyword.size() * 2;
    for (const QString &file : request.importFiles)
        size += 32 + file.size() * 2;
    return size;
}

// An import that asks for its category and does nothing else.
bool isPlainImport(const CommandLineRequest &request)
{
    return !request.importFiles.isEmpty() && request.keyword.isEmpty() && !request.search;
}

} // namespace

void TOVForm::ActOnRequest(const CommandLineRequest &request)
{
    // First to the front, so that the browser windows a search opens end up
    // above the window, as after a double click.
    restoreFromTray();
    if (request.category != 0)
        ShowCategory(request.category);
    // Into the category given, else the one the user picks.
    if (!request.importFiles.isEmpty())
        ImportFiles(request.importFiles, request.category);
    // The program may have been asked to end while a question was open.
    if (!m_takingRequests)
        return;
    // As "&New Keyword" enters it.
    if (!request.keyword.isEmpty()) {
        PushKeyword(CurrentType, request.keyword);
        RefreshKeywordMenus(CurrentType);
    }
    // As a double click on the label row: every service of the category;
    // or on one service's row, which a request names by the service's name.
    if (request.search && request.service.isEmpty())
        SearchRows(0, 0, request.privateWindow);
    else if (request.search) {
        for (int n = 1; n < ServiceRowCount(CurrentType); ++n) {
            if (ServiceRowAt(CurrentType, n).name == request.service) {
                SearchRows(n, n, request.privateWindow);
                break;
            }
        }
    }
}

void TOVForm::ReceiveRequest(const CommandLineRequest &request)
{
    if (!m_takingRequests)
        return;
    // Files waiting to be imported into the same category join the import
    // before them: one question for all of them, each file once.
    CommandLineRequest *last = m_waitingRequests.isEmpty() ? nullptr : &m_waitingRequests.last();
    if (last && isPlainImport(*last) && isPlainImport(request) &&
        last->category == request.category) {
        m_waitingBytes -= sizeOf(*last);
        for (const QString &file : request.importFiles)
            if (!last->importFiles.contains(file))
                last->importFiles << file;
        last->show = last->show || request.show;
        m_waitingBytes += sizeOf(*last);
        // The window came to the front for the import it joined.
        return;
    }
    m_waitingRequests << request;
    m_waitingBytes += sizeOf(request);
    // Acted on from the event loop, never inside the socket's notifier.
    if (RequestsMayBeTaken()) {
        QTimer::singleShot(0, this, &TOVForm::TakeWaitingRequests);
        return;
    }
    // Held: the window, and the dialog that holds it, come to the front so
    // that the user sees what the request waits for.
    restoreFromTray();
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

bool TOVForm::RoomForRequests() const
{
    return m_waitingBytes < MaxWaitingRequestBytes;
}

void TOVForm::StopTakingRequests()
{
    m_takingRequests = false;
    m_waitingRequests.clear();
    m_waitingBytes = 0;
}

bool TOVForm::RequestsMayBeTaken() const
{
    return m_takingRequests && !m_actingOnRequest && !QApplication::activeModalWidget();
}

void TOVForm::TakeWaitingRequests()
{
    while (!m_waitingRequests.isEmpty() && RequestsMayBeTaken()) {
        const bool wasFull = !RoomForRequests();
        const CommandLineRequest request = m_waitingRequests.takeFirst();
        m_waitingBytes -= sizeOf(request);
        if (wasFull && RoomForRequests())
            Q_EMIT roomForRequests();
        m_actingOnRequest = true;
        const auto done = qScopeGuard([this] { m_actingOnRequest = false; });
        try {
            ActOnRequest(request);
        } catch (...) {
            // An error raised by a step ends its request (the error box shows
            // it), not the taking of the others.
            QTimer::singleShot(0, this, &TOVForm::TakeWaitingRequests);
            throw;
        }
    }
}

bool TOVForm::event(QEvent *event)
{
    // The last modal dialog over the window has closed: what waited for it
    // is acted on, once the dialog's own code has finished.
    if (event->type() == QEvent::WindowUnblocked && !m_waitingRequests.isEmpty())
        QTimer::singleShot(0, this, &TOVForm::TakeWaitingRequests);
    return QWidget::event(event);
}

void ActOnHandedOverRequest(const QByteArray &bytes)
{
    // Anything that is not a request of ours is let go unanswered.
    if (const std::optional<CommandLineRequest> request = DecodeRequest(bytes); request && OVForm)
        OVForm->ReceiveRequest(*request);
}
