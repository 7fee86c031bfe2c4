// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the lines held: what a write, an erase, a rename or a deletion
// changes, kept beside the file's own bytes until the file is written.
#include "settings/iniFile.h"

#include <algorithm>

qsizetype IniFile::addLine(const QString &text, IniLineKind kind, const QString &name)
{
    const QByteArray raw = EncodeIniText(text, m_encoding);
    Line line;
    line.start = m_added.size();
    line.size = raw.size();
    line.end = m_lineEnd;
    line.kind = kind;
    line.ownText = true;
    line.nameHash = IniNameHash(name);
    m_added += raw;
    m_lines.append(line);
    return m_lines.size() - 1;
}

void IniFile::replaceLine(qsizetype index, const QString &text)
{
    const QByteArray raw = EncodeIniText(text, m_encoding);
    Line &line = m_lines[index];
    line.start = m_added.size();
    line.size = raw.size();
    line.ownText = true;
    m_added += raw;
    if (index < m_fileLines)
        m_changed.insert(index);
}

void IniFile::removeLine(qsizetype index)
{
    m_lines[index].removed = true;
    if (index < m_fileLines)
        m_changed.insert(index);
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QString quoted = QuotedIniValue(value);
    qsizetype k = findSection(section);
    if (k >= 0) {
        if (const qsizetype line = findKey(k, key); line >= 0) {
            // A value that reads the same already keeps its line's bytes: its
            // encoding, its blanks, its quotes.
            if (ReadString(section, key, QString()) == UnquotedIniValue(quoted))
                return;
            const QString t = text(line);
            replaceLine(line, t.left(ShapeOfIniLine(t).equals + 1) + quoted);
            return;
        }
    } else {
        m_headers.append(addLine(u'[' + section + u']', IniLineKind::Section, section));
        k = m_headers.size() - 1;
        linkSection(k, FoldedIniName(section));
    }
    const qsizetype header = m_headers[k];
    Additions &additions = m_additions[header];
    if (additions.after < 0 && header < m_fileLines) {
        additions.after = header;
        for (qsizetype i = header + 1, end = sectionEnd(k); i < end; ++i) {
            const Line &line = m_lines[i];
            if (!line.removed && line.kind != IniLineKind::Blank &&
                line.kind != IniLineKind::Comment)
                additions.after = i;
        }
        m_anchors[additions.after] = header;
    }
    const qsizetype added = addLine(key + u'=' + quoted, IniLineKind::Key, key);
    // New lines after a line of the file end as it does: in a file of mixed
    // line ends, a CR of ours followed by the LF of a blank line would read
    // as one line end, and the blank line would be gone.
    if (additions.after >= 0 && m_lines[additions.after].end != End::None)
        m_lines[added].end = m_lines[additions.after].end;
    additions.lines.append(added);
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::EraseSection(const QString &section)
{
    if (findSection(section) < 0)
        return;
    const QString folded = FoldedIniName(section);
    for (qsizetype k = m_sectionsByName.value(folded).first; k >= 0; k = m_nextOfName[k]) {
        const qsizetype header = m_headers[k];
        const qsizetype end = sectionEnd(k);
        qsizetype ownEnd = header + 1;
        // A key deleted before still counts: the comments above it were its
        // section's.
        for (qsizetype i = header + 1; i < end; ++i) {
            const Line &line = m_lines[i];
            if (line.removed ||
                (line.kind != IniLineKind::Blank && line.kind != IniLineKind::Comment))
                ownEnd = i + 1;
        }
        while (ownEnd < end &&
               (m_lines[ownEnd].removed || m_lines[ownEnd].kind == IniLineKind::Blank))
            ++ownEnd;
        for (qsizetype i = header; i < ownEnd; ++i)
            if (!m_lines[i].removed)
                removeLine(i);
        if (const auto additions = m_additions.constFind(header); additions != m_additions.cend())
            for (const qsizetype i : additions->lines)
                removeLine(i);
    }
    m_sectionsByName.remove(folded);
}

void IniFile::relinkSections(const QString &folded, QList<qsizetype> headerIndexes)
{
    // The first of a name is the first in the file: the chain follows the
    // order of the section lines.
    std::sort(headerIndexes.begin(), headerIndexes.end());
    m_nextOfName.resize(m_headers.size(), -1);
    for (qsizetype i = 0; i < headerIndexes.size(); ++i)
        m_nextOfName[headerIndexes[i]] = i + 1 < headerIndexes.size() ? headerIndexes[i + 1] : -1;
    m_sectionsByName[folded] = {headerIndexes.first(), headerIndexes.last()};
}

void IniFile::RenameSection(const QString &section, const QString &newName)
{
    if (findSection(section) < 0)
        return;
    const QString from = FoldedIniName(section);
    const QString to = FoldedIniName(newName);
    QList<qsizetype> renamed;
    for (qsizetype k = m_sectionsByName.value(from).first; k >= 0; k = m_nextOfName[k]) {
        const qsizetype header = m_headers[k];
        const QString t = text(header);
        const IniLineShape shape = ShapeOfIniLine(t);
        replaceLine(header, t.left(shape.nameFrom) + newName + t.mid(shape.nameTo));
        m_lines[header].nameHash = IniNameHash(newName);
        renamed.append(k);
    }
    if (from == to)
        return;
    m_sectionsByName.remove(from);
    if (const auto others = m_sectionsByName.constFind(to); others != m_sectionsByName.cend())
        for (qsizetype k = others->first; k >= 0; k = m_nextOfName[k])
            renamed.append(k);
    relinkSections(to, renamed);
}

void IniFile::DeleteKey(const QString &section, const QString &key)
{
    const qsizetype k = findSection(section);
    if (k < 0)
        return;
    const quint32 hash = IniNameHash(key);
    forEachSectionLine(k, [&](qsizetype i) {
        if (m_lines[i].kind == IniLineKind::Key && m_lines[i].nameHash == hash) {
            const QString t = text(i);
            if (SameIniName(IniLineName(t, ShapeOfIniLine(t)), key))
                removeLine(i);
        }
        return true;
    });
}
