// Requests from the command line: each part runs what its control runs.
#include "app/main.h"

#include "commandline/commandLine.h"
#include "commandline/requestMessage.h"
#include "keywords/keywordHistory.h"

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
    // As "&New Keyword" enters it.
    if (!request.keyword.isEmpty()) {
        PushKeyword(CurrentType, request.keyword);
        RefreshKeywordMenus(CurrentType);
    }
    // As a double click on the label row: every service of the category.
    if (request.search)
        SearchRows(0, 0, request.privateWindow);
}

void ActOnHandedOverRequest(const QByteArray &bytes)
{
    // Anything that is not a request of ours is let go unanswered.
    if (const std::optional<CommandLineRequest> request = DecodeRequest(bytes); request && OVForm)
        OVForm->ActOnRequest(*request);
}
