// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input is a service as the user might type it: UTF-16 code units (any,
// lone surrogates and non-characters included), its name, search address,
// home page and encoding on four lines. Whatever the export writes, the
// import reads back as the same service; what it cannot, it refuses with a
// message instead of writing.
#include "fuzzSupport.h"

#include "catalogue/serviceCheck.h"
#include "servicefiles/serviceFiles.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    const QStringList fields = text.split(u'\n');
    OwnService typed;
    typed.name = fields.value(0);
    typed.searchAddress = fields.value(1);
    typed.homePage = fields.value(2);
    typed.encoding = fields.size() > 3 ? fields.value(3) : QStringLiteral("UTF-8");
    if (!CheckService(typed).ok())
        return 0;
    const OwnService service = CompletedService(typed);
    const QString seen =
        Shown(QStringList{service.name, service.homePage, service.searchAddress, service.encoding});
    // The addresses passed the URL parser's rules: the home page is no
    // "https:/", and the parser takes it.
    FUZZ_CHECK(QUrl(service.homePage).isValid() && !QUrl(service.homePage).host().isEmpty(), seen);
    const QString problem = ExportProblem(service);
    if (!problem.isEmpty()) {
        FUZZ_CHECK(problem.startsWith(u'"' + service.name + u'"'), seen + u' ' + problem);
        return 0;
    }
    const QByteArray document = OpenSearchDocument(service);
    FUZZ_CHECK(document.size() <= MaxServiceFileSize, seen);
    const ServiceRead read = ReadServiceBytes(document);
    FUZZ_CHECK(read.service, seen + QStringLiteral(" -> ") + read.error);
    OwnService expected = service;
    expected.searchAddress = OpenSearchTemplate(service.searchAddress);
    FUZZ_CHECK(*read.service == expected,
               seen + QStringLiteral(" -> ") +
                   Shown(QStringList{read.service->name, read.service->homePage,
                                     read.service->searchAddress, read.service->encoding}));
    return 0;
}
