// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/iniLine.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <span>

// An INI file, edited line by line. Construction only stores the path; the
// file is read at the first access. Every line keeps its bytes: writing a key
// changes that key's line and nothing else, and lines the program does not
// know (comments, blank lines, odd lines, duplicates, other sections) are
// saved exactly as they were, in their place.
//
// Reading: section and key names match regardless of case, blanks around
// names and values are ignored, the first section of a name and the first key
// of a name in it count, and one pair of double quotes around a value is taken
// off. Keys before the first section belong to none.
//
// Writing a key changes the value of the line read; a key missing from its
// section goes after the section's last line that is neither blank nor a
// comment; a missing section goes to the end of the file. New lines are UTF-8
// (UTF-16 in a UTF-16 file) and end as the file's first line does (LF in a new
// file).
class IniFile
{
public:
    // `startingFile` is read instead when `path` does not exist: the new file
    // starts from it.
    explicit IniFile(const QString &path, const QString &startingFile = QString());
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    const QString &path() const { return m_path; }

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue);
    // Several keys of one section, each read as ReadString reads it, with the
    // default at the same place: the section is looked up once and its lines
    // are read once.
    QStringList ReadStrings(const QString &section, const QStringList &keys,
                            const QStringList &defaultValues);
    int ReadInteger(const QString &section, const QString &key, int defaultValue);
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);

    // Section names in file order, the first occurrence of each name.
    QStringList ReadSections();
    // Key names of the first section of that name, in file order, the first
    // occurrence of each.
    QStringList ReadSection(const QString &section);
    // Removes every section of that name with its own lines: its name, its
    // lines up to the last one that is neither blank nor a comment, and the
    // blank lines right after. Comments after its last key stay: they most
    // often say something about what follows them.
    void EraseSection(const QString &section);
    // Gives every section of that name the new name; only the name changes
    // in its line, and its other lines stay as they are.
    void RenameSection(const QString &section, const QString &newName);
    // Removes that key's lines from the first section of that name.
    void DeleteKey(const QString &section, const QString &key);

    // Writes the whole file atomically. Raises AppError "Unable to write to
    // <path>" when it cannot, and leaves the file on disk as it was. A file
    // that exists but could not be read, or that is not a regular file, is
    // never replaced.
    void UpdateFile();

private:
    enum class End : quint8 { None, LF, CR, CRLF };
    struct Line {
        qint64 start = 0; // in m_text, or in m_added when ownText
        qint64 size = 0;  // without its line end
        End end = End::None;
        IniLineKind kind = IniLineKind::Blank;
        bool ownText = false; // text the program wrote
        bool removed = false;
        quint32 nameHash = 0; // of a section's or key's name
    };
    // What the program added to a section: where its new lines go and which
    // they are.
    struct Additions {
        qsizetype after = -1;
        QList<qsizetype> lines;
    };

    void load();
    void splitLines();
    void shapeLine(Line &line);
    QByteArrayView rawText(const Line &line) const;
    QString text(qsizetype line) const;
    qsizetype findSection(const QString &section);
    void indexSections();
    void linkSection(qsizetype headerIndex, const QString &folded);
    void relinkSections(const QString &folded, QList<qsizetype> headerIndexes);
    qsizetype sectionEnd(qsizetype headerIndex) const;
    template <typename Visit> void forEachSectionLine(qsizetype headerIndex, Visit visit) const;
    qsizetype findKey(qsizetype headerIndex, const QString &key) const;
    void readValues(qsizetype headerIndex, std::span<const QString> keys,
                    std::span<QString> values) const;
    qsizetype addLine(const QString &text, IniLineKind kind, const QString &name);
    void replaceLine(qsizetype line, const QString &text);
    void removeLine(qsizetype line);
    QByteArray endBytes(End end) const;
    void writeLine(class FileReplacement &out, qsizetype line, bool &needsEnd) const;

    QString m_path;
    QString m_startingFile;
    bool m_loaded = false;
    bool m_unusable = false; // exists but could not be read, or is no regular file

    QByteArray m_text; // the file as read, byte-order mark included
    QByteArray m_added;
    IniEncoding m_encoding = IniEncoding::Bytes;
    qsizetype m_markSize = 0;
    bool m_oddByte = false;  // a UTF-16 file of an odd size
    End m_lineEnd = End::LF; // of new lines
    QList<Line> m_lines;
    qsizetype m_fileLines = 0; // lines read from the file; the rest were added
    // Section lines, in file order, then new sections; a section erased stays
    // here, its lines removed, so that indexes into this list hold.
    QList<qsizetype> m_headers;
    QHash<qsizetype, Additions> m_additions;  // by section line
    std::map<qsizetype, qsizetype> m_anchors; // file line -> section line added after it
    std::set<qsizetype> m_changed;            // file lines replaced or removed
    // The sections of each folded name, as indexes into m_headers: the first
    // and the last, and for each section the next one of its name (-1 after
    // the last). Built at the first look-up; every look-up, write and erase
    // then takes a time independent of the number of sections.
    struct NameChain {
        qsizetype first = -1;
        qsizetype last = -1;
    };
    QHash<QString, NameChain> m_sectionsByName;
    QList<qsizetype> m_nextOfName;
    bool m_indexed = false;
};

// Visits the lines of a section that are not removed, the file's and then
// those added, while `visit` returns true.
template <typename Visit> void IniFile::forEachSectionLine(qsizetype headerIndex, Visit visit) const
{
    const qsizetype header = m_headers[headerIndex];
    for (qsizetype i = header + 1, end = sectionEnd(headerIndex); i < end; ++i)
        if (!m_lines[i].removed && !visit(i))
            return;
    if (const auto additions = m_additions.constFind(header); additions != m_additions.cend())
        for (const qsizetype i : additions->lines)
            if (!m_lines[i].removed && !visit(i))
                return;
}

// The integer conversion of ReadInteger: "0x"/"0X" and hexadecimal digits when
// the text is longer than two characters; otherwise decimal with an optional
// sign, or hexadecimal after "$", "x" or "X". Anything else, an empty text or a
// number outside the signed 32-bit range gives the default.
int IniTextToInteger(const QString &text, int defaultValue);
