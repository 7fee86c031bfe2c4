// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input is a search.json.mozlz4 file as Firefox, or anyone, may write it:
// the header, the size, an LZ4 block of JSON. Whatever it holds, reading
// ends with a message or with engines each of which is a service the user
// could have typed, or says why it is not.
#include "serviceFileChecks.h"

#include "servicefiles/browserEngines.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<QByteArray> json = ReadMozLz4(bytes, &error);
    if (!json) {
        FUZZ_CHECK(!error.isEmpty(), QStringLiteral("no JSON and no message"));
        return 0;
    }
    FUZZ_CHECK(json->size() <= MaxSearchJsonSize, QString::number(json->size()));
    const EngineList list = ReadFirefoxSearchJson(*json);
    FUZZ_CHECK(list.error.isEmpty() || list.engines.isEmpty(), list.error);
    for (const FoundEngine &engine : list.engines) {
        if (!engine.service) {
            FUZZ_CHECK(!engine.note.isEmpty(), Shown(engine.name));
            continue;
        }
        CheckServiceRead(ServiceRead{engine.service, QString()});
    }
    return 0;
}
