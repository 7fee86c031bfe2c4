// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktopEntry.h"

#include "platform/desktop/keyFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace
{

const QLatin1String EntryGroup("Desktop Entry");

// No name in a folder is longer; a longer one is not looked for.
constexpr qsizetype MaxNameBytes = 255;

struct Folder {
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
};

std::optional<Folder> FolderAt(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return Folder{path, status.st_dev, status.st_ino};
}

bool IsRegularFile(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// Finds the file of a desktop id under applications folders, where each "-"
// of the id may also stand for a subfolder: the file directly in the folder
// first, then through the shortest subfolder name. A folder that is reached
// at the same place of the id again is not searched again, and a link back
// into a folder on the way there is not followed, so the work grows with the
// id's length and the folders that match it, never with the ways to split it.
class EntrySearch
{
public:
    explicit EntrySearch(const QString &id) : m_id(id) {}

    QString Under(const QString &applications)
    {
        const QString direct = FileIn(applications, m_id);
        if (!direct.isEmpty() || !m_id.contains(u'-'))
            return direct;
        const std::optional<Folder> folder = FolderAt(applications);
        return folder ? InSubfolders(*folder, 0) : QString();
    }

private:
    using State = std::tuple<qsizetype, dev_t, ino_t>;

    static QString FileIn(const QString &folder, const QString &name)
    {
        const QString path = folder + u'/' + name;
        return name.toUtf8().size() <= MaxNameBytes && IsRegularFile(path) ? path : QString();
    }

    QString Under(const Folder &folder, qsizetype from)
    {
        if (!m_searched.insert({from, folder.device, folder.inode}).second)
            return {};
        const QString direct = FileIn(folder.path, m_id.mid(from));
        return direct.isEmpty() ? InSubfolders(folder, from) : direct;
    }

    QString InSubfolders(const Folder &folder, qsizetype from)
    {
        m_path.push_back(folder);
        QString found;
        for (qsizetype dash = m_id.indexOf(u'-', from); dash > from && found.isEmpty();
             dash = m_id.indexOf(u'-', dash + 1)) {
            const QString name = m_id.mid(from, dash - from);
            if (name.toUtf8().size() > MaxNameBytes)
                break;
            const std::optional<Folder> sub = FolderAt(folder.path + u'/' + name);
            if (sub && !OnThePath(*sub))
                found = Under(*sub, dash + 1);
        }
        m_path.pop_back();
        return found;
    }

    bool OnThePath(const Folder &folder) const
    {
        for (const Folder &visited : m_path)
            if (visited.device == folder.device && visited.inode == folder.inode)
                return true;
        return false;
    }

    const QString m_id;
    std::set<State> m_searched;
    std::vector<Folder> m_path;
};

// Ids name files below the applications folders only: no folder separator,
// no hidden file, and no part that is "." or "..".
bool IsDesktopId(const QString &id)
{
    if (!id.endsWith(u".desktop"_s) || id.startsWith(u'.') || id.contains(u'/') ||
        id.contains(QChar(0)))
        return false;
    for (const QStringView part : QStringView(id).split(u'-'))
        if (part == u"." || part == u"..")
            return false;
    return true;
}

// Only an absolute path or a bare name looked up on PATH names a program; a
// relative path would depend on the current folder.
bool CanRun(const QString &program)
{
    if (program.isEmpty())
        return false;
    if (!program.contains(u'/'))
        return !QStandardPaths::findExecutable(program).isEmpty();
    if (!QDir::isAbsolutePath(program))
        return false;
    const QFileInfo file(program);
    return file.isFile() && file.isExecutable();
}

bool IsTrue(const QString &value)
{
    return value == u"true"_s;
}

} // namespace

QString DesktopEntryPath(const QString &id, const XdgDirectories &dirs)
{
    if (!IsDesktopId(id))
        return {};
    QStringList folders{dirs.dataHome};
    folders << dirs.dataDirs;
    EntrySearch search(id);
    for (const QString &dataDir : std::as_const(folders)) {
        const QString found = search.Under(dataDir + u"/applications"_s);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool CarriesProgramExactly(const QString &word)
{
    return !word.isEmpty() && !word.contains(u'"') && !word.contains(u'%');
}

std::optional<QString> InstalledApplicationExec(const QString &id, const XdgDirectories &dirs)
{
    const QString path = DesktopEntryPath(id, dirs);
    if (path.isEmpty())
        return std::nullopt;
    const KeyFileGroup entry = ReadKeyFile(path, MaxDesktopEntrySize).value(EntryGroup);
    if (entry.value(QStringLiteral("Type")) != u"Application"_s ||
        IsTrue(entry.value(QStringLiteral("Hidden"))))
        return std::nullopt;
    const QString tryExec = UnescapeKeyFileString(entry.value(QStringLiteral("TryExec")));
    if (!tryExec.isEmpty() && !CanRun(tryExec))
        return std::nullopt;
    const QString exec = UnescapeKeyFileString(entry.value(QStringLiteral("Exec")));
    const QString program = ParseExecLine(exec).value(0);
    if (!CarriesProgramExactly(program) || !CanRun(program))
        return std::nullopt;
    return exec;
}

QString UncarriedProgram(const QString &id, const XdgDirectories &dirs)
{
    const QString path = DesktopEntryPath(id, dirs);
    if (path.isEmpty())
        return {};
    const KeyFileGroup entry = ReadKeyFile(path, MaxDesktopEntrySize).value(EntryGroup);
    if (entry.value(QStringLiteral("Type")) != u"Application"_s ||
        IsTrue(entry.value(QStringLiteral("Hidden"))))
        return {};
    const QString program =
        ParseExecLine(UnescapeKeyFileString(entry.value(QStringLiteral("Exec")))).value(0);
    return program.isEmpty() || CarriesProgramExactly(program) ? QString() : program;
}

QStringList ParseExecLine(const QString &exec)
{
    QStringList words;
    QString word;
    bool inWord = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else if (c == u'\'') {
            const qsizetype close = exec.indexOf(u'\'', i + 1);
            if (close < 0)
                return {};
            word += exec.mid(i + 1, close - i - 1);
            i = close;
            inWord = true;
        } else if (c == u'"') {
            for (++i;; ++i) {
                if (i == exec.size())
                    return {};
                if (exec[i] == u'"')
                    break;
                if (exec[i] == u'\\' && i + 1 < exec.size() &&
                    QStringView(u"\"\\`$\n").contains(exec[i + 1]))
                    ++i;
                word += exec[i];
            }
            inWord = true;
        } else if (c == u'\\') {
            if (i + 1 < exec.size())
                word += exec[++i];
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}
