// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input is a web shortcut's address and a keyword, one per line. However
// the references are written and whatever the keyword holds, the address
// built is a web address as safe to hand to a browser as the shortcut's own:
// no blank, quote or control character comes in with the keyword, and the
// site stays the one the shortcut names.
#include "fuzzSupport.h"

#include "catalogue/ownServices.h"
#include "catalogue/serviceCheck.h"
#include "launch/launchRequests.h"
#include "servicefiles/shortcutReferences.h"

#include <QUrl>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data),
                                            qsizetype(std::min<size_t>(size, 4096)));
    const qsizetype newline = input.indexOf(u'\n');
    const QString address =
        QStringLiteral("https://s.example/") + (newline < 0 ? input : input.left(newline));
    const QString keyword = newline < 0 ? QString() : input.mid(newline + 1);
    for (const char *encoding : {"UTF-8", "windows-1251", "Shift_JIS"}) {
        const QString placeholder = KeywordPlaceholder(address);
        const QString built =
            BuildSearchAddress(address, keyword, placeholder, QLatin1String(encoding));
        const QString seen = Shown(QStringList{address, keyword, built});
        if (placeholder.isEmpty()) {
            FUZZ_CHECK(built.isEmpty(), seen);
            continue;
        }
        if (!IsWebAddress(address))
            continue;
        FUZZ_CHECK(IsWebAddress(built), seen);
        FUZZ_CHECK(SiteRoot(built) == QLatin1String("https://s.example/"), seen);
    }
    return 0;
}
