// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/translations.h"

#include "platform/desktop/programFile.h"
#include "platform/desktop/translationFile.h"
#include "platform/safeFileRead.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace
{

bool isSourceLanguage(const QString &language)
{
    return language == u"C"_s || language == u"POSIX"_s || language == u"en"_s ||
           language.startsWith(u"en-"_s) || language.startsWith(u"en_"_s);
}

// "pt-BR" -> "pt_BR"; "zh-Hans-CN" -> "zh_CN"; the script is not part of the
// file names, which follow the usual language_COUNTRY form.
QString fileLanguage(const QString &language)
{
    QStringList parts = language.split(u'-');
    if (parts.size() == 3)
        parts.removeAt(1);
    return parts.join(u'_');
}

// The largest translation file read: Qt's own are about 200 KiB.
constexpr qint64 MaxTranslationBytes = 8 * 1024 * 1024;

// A translator of the bytes of a file it holds: Qt reads them where they lie.
class HeldTranslator : public QTranslator
{
public:
    explicit HeldTranslator(QByteArray bytes)
        : QTranslator(QCoreApplication::instance()), m_bytes(std::move(bytes))
    {
    }
    // Out of the application's list before the bytes go; while the
    // application itself ends there is no list left.
    ~HeldTranslator() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(this);
    }

    bool load()
    {
        return QTranslator::load(reinterpret_cast<const uchar *>(m_bytes.constData()),
                                 int(m_bytes.size()));
    }

private:
    QByteArray m_bytes;
};

// Installs the translation of the file at `path`, read through the safe
// reader and checked before Qt sees it; false when there is none to install.
bool installTranslation(const QString &path)
{
    FileRead read = ReadFileSafely(path, MaxTranslationBytes);
    if (!read.ok() || !IsSoundTranslationFile(read.bytes))
        return false;
    auto *translator = new HeldTranslator(std::move(read.bytes));
    if (!translator->load()) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString TranslationsFolder()
{
    return QFileInfo(ProgramFilePath()).absolutePath() + u"/translations"_s;
}

QStringList PreferredLanguages()
{
    QString messages;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty())
            break;
    }
    const QString base = messages.section(u'.', 0, 0).section(u'@', 0, 0);
    if (base.isEmpty() || base == u"C"_s || base == u"POSIX"_s)
        return {u"C"_s};
    return QLocale::system().uiLanguages();
}

QString TranslationLanguage(const QString &folder, const QStringList &uiLanguages)
{
    for (const QString &preferred : uiLanguages) {
        if (isSourceLanguage(preferred))
            return QString();
        // "de_AT" falls back to "de"; "pt_PT" does not take "pt_BR".
        QStringList candidates{fileLanguage(preferred)};
        if (candidates.first().contains(u'_'))
            candidates << candidates.first().section(u'_', 0, 0);
        for (const QString &language : candidates)
            if (QFileInfo::exists(folder + u"/orvanta_"_s + language + u".qm"_s))
                return language;
    }
    return QString();
}

QString LoadTranslations(const QString &folder, const QStringList &uiLanguages)
{
    const QString language = TranslationLanguage(folder, uiLanguages);
    if (language.isEmpty())
        return QString();
    // A damaged file is not loaded: the texts stay in English.
    if (!installTranslation(folder + u"/orvanta_"_s + language + u".qm"_s))
        return QString();
    // Qt's own, "pt_BR" falling back to "pt".
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &qtLanguage : {language, language.section(u'_', 0, 0)})
        if (installTranslation(qtFolder + u"/qtbase_"_s + qtLanguage + u".qm"_s))
            break;
    return language;
}
