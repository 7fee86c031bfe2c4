// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/fileAccess.h"

#include "platform/safeFileRead.h"

FileContents ReadRegularFile(const QString &path)
{
    FileRead read = ReadFileSafely(path, NoFileSizeLimit);
    FileContents contents;
    contents.state = read.ok()                                  ? FileContents::State::Read
                     : read.result == FileRead::Result::Missing ? FileContents::State::Missing
                                                                : FileContents::State::Unreadable;
    contents.bytes = std::move(read.bytes);
    return contents;
}
