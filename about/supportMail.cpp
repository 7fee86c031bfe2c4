#include "about/supportMail.h"

#include "about/makerAddresses.h"
#include "platform/session/documentOpener.h"

void OpenSupportMail()
{
    OpenDocument(QLatin1String("mailto:") + SupportMailAddress());
}
