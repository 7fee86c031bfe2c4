// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the file: the lines nobody changed as runs of the file's own
// bytes, the changed and added ones in their places, in one replacement.
#include "settings/iniFile.h"

#include "platform/error.h"
#include "settings/fileReplacement.h"

#include <QCoreApplication>

#include <algorithm>

QByteArray IniFile::endBytes(End end) const
{
    switch (end) {
    case End::None:
        return {};
    case End::LF:
        return EncodeIniText(u"\n", m_encoding);
    case End::CR:
        return EncodeIniText(u"\r", m_encoding);
    case End::CRLF:
        return EncodeIniText(u"\r\n", m_encoding);
    }
    return {};
}

void IniFile::writeLine(FileReplacement &out, qsizetype index, bool &needsEnd) const
{
    const Line &line = m_lines[index];
    if (line.removed)
        return;
    if (needsEnd)
        out.write(endBytes(m_lineEnd));
    out.write(rawText(line));
    out.write(endBytes(line.end));
    needsEnd = line.end == End::None;
}

void IniFile::UpdateFile()
{
    load();
    if (m_unusable)
        throw AppError(
            QCoreApplication::translate("Settings", "Unable to write to %1").arg(m_path));

    FileReplacement out(m_path);
    out.write(QByteArrayView(m_text).first(m_markSize));
    bool needsEnd = false;
    qsizetype next = 0; // the first file line not written yet
    // Lines nobody changed are written as one run of the file's own bytes.
    const auto writeRunTo = [&](qsizetype to) {
        if (next >= to)
            return;
        const Line &last = m_lines[to - 1];
        const qint64 from = m_lines[next].start;
        const qint64 till = last.start + last.size + endBytes(last.end).size();
        out.write(QByteArrayView(m_text).sliced(from, till - from));
        needsEnd = last.end == End::None;
        next = to;
    };
    const auto writeAdditions = [&](qsizetype header) {
        if (const auto additions = m_additions.constFind(header); additions != m_additions.cend())
            for (const qsizetype i : additions->lines)
                writeLine(out, i, needsEnd);
    };

    auto changed = m_changed.cbegin();
    auto anchor = m_anchors.cbegin();
    for (;;) {
        qsizetype line = m_fileLines;
        if (changed != m_changed.cend())
            line = std::min(line, *changed);
        if (anchor != m_anchors.cend())
            line = std::min(line, anchor->first);
        if (line >= m_fileLines)
            break;
        writeRunTo(line);
        writeLine(out, line, needsEnd);
        next = line + 1;
        if (changed != m_changed.cend() && *changed == line)
            ++changed;
        if (anchor != m_anchors.cend() && anchor->first == line) {
            writeAdditions(anchor->second);
            ++anchor;
        }
    }
    writeRunTo(m_fileLines);
    for (const qsizetype header : std::as_const(m_headers)) {
        if (header < m_fileLines)
            continue;
        writeLine(out, header, needsEnd);
        writeAdditions(header);
    }
    if (m_oddByte)
        out.write(QByteArrayView(m_text).last(1));
    out.commit();
}
