// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input is a desktop entry file as the desktop's folders may hold it, and
// also, whole, an Exec line. Reading it must give well-formed keys; taking its
// Exec line apart must be undone by quoting the words again; and the command
// the association registry writes from the words must bring each argument
// back to the browser whole. Then, on a desktop in a folder of its own, the
// input's first line names an installed program (double quotes and all) and
// the rest are its entry's arguments: the program the discovered browser
// starts is exactly that one, or none.
#include "fuzzSupport.h"

#include "launch/browser.h"
#include "platform/desktop/desktopEntry.h"
#include "platform/desktop/desktopRegistry.h"
#include "platform/desktop/keyFile.h"
#include "platform/desktop/programStarter.h"
#include "platform/desktop/windowsCommandLine.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace
{

void CheckKeyFile(const KeyFile &file)
{
    for (auto group = file.cbegin(); group != file.cend(); ++group) {
        FUZZ_CHECK(!group.key().contains(u'\n'), Shown(group.key()));
        for (auto entry = group->cbegin(); entry != group->cend(); ++entry) {
            const QString &key = entry.key();
            FUZZ_CHECK(!key.isEmpty() && !key.contains(u'=') && !key.contains(u'\n'), Shown(key));
            FUZZ_CHECK(!entry.value().contains(u'\n'), Shown(entry.value()));
        }
    }
}

// Each word in single quotes, where nothing is special but the closing quote.
QString ShellQuoted(const QStringList &words)
{
    QStringList quoted;
    for (const QString &word : words)
        quoted << u'\'' + QString(word).replace(QStringLiteral("'"), QStringLiteral("'\\''")) +
                      u'\'';
    return quoted.join(u' ');
}

void CheckExecLine(const QString &exec)
{
    const QStringList words = ParseExecLine(exec);
    if (words.isEmpty())
        return;
    const QString requoted = ShellQuoted(words);
    FUZZ_CHECK(ParseExecLine(requoted) == words, Shown(exec) + QStringLiteral(" -> ") +
                                                     Shown(words) + QStringLiteral(" -> ") +
                                                     Shown(requoted));

    const QStringList kept = WithoutFieldCodes(words);
    const QString command = WindowsCommandFromExec(words);
    const auto seen = [&] { return Shown(words) + QStringLiteral(" -> ") + Shown(command); };
    FUZZ_CHECK(command.isEmpty() == kept.isEmpty(), seen());
    // Any other program makes its entry unusable.
    if (!CarriesProgramExactly(words.first()))
        return;
    const BrowserCommand split = SplitBrowserCommand(command);
    FUZZ_CHECK(split.path == u'"' + words.first() + u'"', seen());
    FUZZ_CHECK(SplitWindowsCommandLine(split.args) == kept.mid(1), seen());
}

// A desktop of its own whose default browser is "fuzz.desktop"; its root.
QString Desktop()
{
    static const QString root = [] {
        const QString root = FuzzFolder();
        for (const char *folder : {"config", "data/applications", "programs"})
            QDir().mkpath(root + u'/' + QLatin1String(folder));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + QStringLiteral("/sysconfig")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root + QStringLiteral("/system")));
        qunsetenv("XDG_CURRENT_DESKTOP");
        QFile list(root + QStringLiteral("/config/mimeapps.list"));
        if (!list.open(QIODevice::WriteOnly) ||
            list.write("[Default Applications]\nx-scheme-handler/http=fuzz.desktop\n") < 0) {
            std::fprintf(stderr, "cannot write the desktop's list\n");
            std::abort();
        }
        return root;
    }();
    return root;
}

// A word of an Exec line in double quotes, then escaped for the key file.
QString ExecQuotedValue(const QString &word)
{
    QString quoted(u'"');
    for (const QChar c : word) {
        if (c == u'"' || c == u'\\' || c == u'`' || c == u'$')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    return quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
}

void CheckStartedProgram(const QByteArray &bytes)
{
    const qsizetype lineEnd = bytes.contains('\n') ? bytes.indexOf('\n') : bytes.size();
    // A file name: no folder separator, no NUL, short enough in UTF-8.
    QString name = QString::fromUtf8(bytes.left(lineEnd)).left(60);
    name.remove(u'/').remove(QChar(0)).remove(u'\r');
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        name += u'"';
    const QString program = Desktop() + QStringLiteral("/programs/") + name;
    const QString arguments =
        QString::fromUtf8(bytes.mid(lineEnd + 1)).replace(u'\n', u' ').replace(u'\r', u' ');
    const QString exec = ExecQuotedValue(program) + u' ' + arguments;

    QFile entry(Desktop() + QStringLiteral("/data/applications/fuzz.desktop"));
    QFile file(program);
    if (!entry.open(QIODevice::WriteOnly) ||
        entry.write("[Desktop Entry]\nType=Application\nName=Fuzz\nExec=" + exec.toUtf8() + '\n') <
            0 ||
        !file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write the entry or the program\n");
        std::abort();
    }
    entry.close();
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QList<QStringList> starts;
    {
        const auto recorder =
            RecordProgramStarts([&](const QString &started, const QStringList &args) {
                starts << QStringList{started} + args;
            });
        DiscoverBrowser();
        LaunchInBrowser(QStringLiteral("http://orvanta.example/"));
    }
    file.remove();
    BrowserPath.clear();
    BrowserArgs.clear();

    const auto seen = [&] {
        return Shown(exec) + QStringLiteral(" -> ") +
               (starts.isEmpty() ? QStringLiteral("nothing") : Shown(starts.first()));
    };
    FUZZ_CHECK(starts.size() <= 1, seen());
    if (starts.isEmpty())
        return;
    FUZZ_CHECK(starts.first().first() == program, seen());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const KeyFile file = ParseKeyFile(bytes);
    CheckKeyFile(file);
    const KeyFileGroup entry = file.value(QStringLiteral("Desktop Entry"));
    CheckExecLine(UnescapeKeyFileString(entry.value(QStringLiteral("Exec"))));
    for (const QString &item : SplitKeyFileList(entry.value(QStringLiteral("MimeType"))))
        FUZZ_CHECK(!item.isEmpty(), Shown(entry.value(QStringLiteral("MimeType"))));
    CheckExecLine(QString::fromUtf8(bytes));
    CheckStartedProgram(bytes);
    return 0;
}
