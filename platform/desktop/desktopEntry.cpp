#include "platform/desktop/desktopEntry.h"

#include "platform/desktop/keyFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace
{

const QLatin1String EntryGroup("Desktop Entry");

// The entry under one applications folder, trying each "-" of the id as a
// subfolder where such a subfolder exists.
QString EntryPathUnder(const QString &folder, const QString &id)
{
    const QString direct = folder + u'/' + id;
    if (QFileInfo(direct).isFile())
        return direct;
    for (qsizetype dash = id.indexOf(u'-'); dash > 0; dash = id.indexOf(u'-', dash + 1)) {
        const QString subfolder = folder + u'/' + id.left(dash);
        if (QFileInfo(subfolder).isDir()) {
            const QString found = EntryPathUnder(subfolder, id.mid(dash + 1));
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

bool CanRun(const QString &program)
{
    if (program.isEmpty())
        return false;
    if (program.contains(u'/')) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool IsTrue(const QString &value)
{
    return value == u"true"_s;
}

} // namespace

QString DesktopEntryPath(const QString &id, const XdgDirectories &dirs)
{
    if (!id.endsWith(u".desktop"_s) || id.contains(u'/') || id.startsWith(u'.'))
        return {};
    QStringList folders{dirs.dataHome};
    folders << dirs.dataDirs;
    for (const QString &dataDir : std::as_const(folders)) {
        const QString found = EntryPathUnder(dataDir + u"/applications"_s, id);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

std::optional<QString> InstalledApplicationExec(const QString &id, const XdgDirectories &dirs)
{
    const QString path = DesktopEntryPath(id, dirs);
    if (path.isEmpty())
        return std::nullopt;
    const KeyFileGroup entry = ReadKeyFile(path).value(EntryGroup);
    if (entry.value(QStringLiteral("Type")) != u"Application"_s ||
        IsTrue(entry.value(QStringLiteral("Hidden"))))
        return std::nullopt;
    const QString tryExec = UnescapeKeyFileString(entry.value(QStringLiteral("TryExec")));
    if (!tryExec.isEmpty() && !CanRun(tryExec))
        return std::nullopt;
    const QString exec = UnescapeKeyFileString(entry.value(QStringLiteral("Exec")));
    if (!CanRun(ParseExecLine(exec).value(0)))
        return std::nullopt;
    return exec;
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
