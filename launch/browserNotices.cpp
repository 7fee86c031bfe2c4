// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/browserNotices.h"

namespace
{

BrowserNotice &noticeBox()
{
    static BrowserNotice instance;
    return instance;
}

BrowserNotice &noticeRecorder()
{
    static BrowserNotice instance;
    return instance;
}

} // namespace

void TellBrowserNotice(const QString &text)
{
    if (noticeRecorder())
        noticeRecorder()(text);
    else if (noticeBox())
        noticeBox()(text);
}

void SetBrowserNoticeBox(BrowserNotice show)
{
    noticeBox() = std::move(show);
}

ScopedOverride<BrowserNotice> RecordBrowserNotices(BrowserNotice recorder)
{
    return {noticeRecorder(), std::move(recorder)};
}
