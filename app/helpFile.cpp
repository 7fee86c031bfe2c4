#include "app/helpFile.h"

#include "platform/session/documentOpener.h"

void OpenHelpFile()
{
    // No folder: the file is looked for in the current directory.
    OpenDocument(QStringLiteral("oVanta.chm"));
}
