// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fuzzSupport.h"

#include "catalogue/serviceCheck.h"
#include "platform/desktop/textEncoding.h"
#include "servicefiles/serviceFiles.h"
#include "servicefiles/shortcutReferences.h"

#include <QUrl>

// A service read from any file is one the user could have typed: a web
// address with a place for the keyword, a known encoding. Written out as an
// OpenSearch description, unless the export refuses it, it reads back the
// same.
inline void CheckServiceRead(const ServiceRead &read)
{
    if (!read.service) {
        FUZZ_CHECK(!read.error.isEmpty(), QStringLiteral("no service and no message"));
        return;
    }
    const OwnService &service = *read.service;
    const QString seen =
        Shown(QStringList{service.name, service.homePage, service.searchAddress, service.encoding});
    FUZZ_CHECK(read.error.isEmpty(), seen);
    FUZZ_CHECK(CheckService(service).ok(),
               seen + QStringLiteral(" ") + CheckService(service).error);
    FUZZ_CHECK(IsWebAddress(service.searchAddress), seen);
    FUZZ_CHECK(IsWebAddress(service.homePage), seen);
    FUZZ_CHECK(!KeywordPlaceholder(service.searchAddress).isEmpty(), seen);
    FUZZ_CHECK(IsKnownEncoding(service.encoding), seen);
    // Its site root is one the URL parser built: a host, never "https:/".
    const QUrl root(SiteRoot(service.searchAddress));
    FUZZ_CHECK(root.isValid() && !root.host().isEmpty(), seen + u' ' + root.toString());
    // What the export refuses (a web shortcut's words among it), it says;
    // what it writes reads back whole.
    if (IsShortcutReference(KeywordPlaceholder(service.searchAddress)) ||
        !ExportProblem(service).isEmpty())
        return;
    const ServiceRead again = ReadOpenSearch(OpenSearchDocument(service));
    FUZZ_CHECK(again.service, seen + QStringLiteral(" -> ") + again.error);
    FUZZ_CHECK(again.service->name == service.name, seen);
    FUZZ_CHECK(again.service->encoding == service.encoding, seen);
    FUZZ_CHECK(again.service->homePage == service.homePage, seen);
    FUZZ_CHECK(again.service->searchAddress == OpenSearchTemplate(service.searchAddress), seen);
}
