#include "app/shellCommands.h"

#include "app/makerAddresses.h"
#include "platform/documentOpener.h"

void OpenHelpFile()
{
    // No folder: the file is looked for in the current directory.
    OpenDocument(QStringLiteral("oVanta.chm"));
}

void OpenSupportMail()
{
    OpenDocument(QLatin1String("mailto:") + SupportMailAddress());
}
