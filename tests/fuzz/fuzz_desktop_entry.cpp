// The input is a desktop entry file as the desktop's folders may hold it, and
// also, whole, an Exec line. Reading it must give well-formed keys; taking its
// Exec line apart must be undone by quoting the words again; and the command
// the association registry writes from the words must bring each argument
// back to the browser whole.
#include "fuzzSupport.h"

#include "launch/browser.h"
#include "platform/desktop/desktopEntry.h"
#include "platform/desktop/desktopRegistry.h"
#include "platform/desktop/keyFile.h"
#include "platform/desktop/windowsCommandLine.h"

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
    // A program named with a quote or with no name cannot be started from a
    // command in the registry's form; such an entry's program is never there.
    if (kept.isEmpty() || kept.first().isEmpty() || kept.first().contains(u'"'))
        return;
    const BrowserCommand split = SplitBrowserCommand(command);
    FUZZ_CHECK(split.path == u'"' + kept.first() + u'"', seen());
    FUZZ_CHECK(SplitWindowsCommandLine(split.args) == kept.mid(1), seen());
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
    return 0;
}
