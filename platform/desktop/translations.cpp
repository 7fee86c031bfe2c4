// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/translations.h"

#include "platform/desktop/programFile.h"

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
    auto *own = new QTranslator(QCoreApplication::instance());
    if (!own->load(folder + u"/orvanta_"_s + language + u".qm"_s)) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}
