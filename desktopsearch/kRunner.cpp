// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopsearch/kRunner.h"

#include "desktopsearch/desktopSearchService.h"

#include <QDBusMetaType>

using namespace Qt::StringLiterals;

namespace
{

// KRunner's match types: a possible match, as a web search for any text is.
constexpr int PossibleMatch = 30;

} // namespace

QDBusArgument &operator<<(QDBusArgument &argument, const RemoteMatch &match)
{
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteMatch &match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >>
        match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const RemoteAction &action)
{
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteAction &action)
{
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

KRunner::KRunner(DesktopSearchService &service, const QString &iconName, QObject *parent)
    : QObject(parent), m_service(service), m_iconName(iconName)
{
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
}

RemoteActions KRunner::Actions()
{
    return {};
}

RemoteMatches KRunner::Match(const QString &query)
{
    // Terms are what blanks separate; any other white space (a tab, a line
    // break) stays in its term, and such a term gives nothing.
    const QStringList terms = query.split(u' ', Qt::SkipEmptyParts);
    RemoteMatches matches;
    const QList<DesktopResult> results = m_service.results(terms);
    for (qsizetype i = 0; i < results.size(); ++i) {
        const DesktopResultText text = m_service.describe(results[i]);
        // Relevance keeps the order: the category in use first.
        matches.append({DesktopResultId(results[i]),
                        text.name,
                        m_iconName,
                        PossibleMatch,
                        1.0 - 0.01 * double(i),
                        {{u"subtext"_s, text.description}, {u"actions"_s, QStringList()}}});
    }
    return matches;
}

void KRunner::Run(const QString &matchId, const QString &)
{
    m_service.activate(matchId);
}

void KRunner::Teardown() {}

QVariantMap KRunner::Config()
{
    return {};
}
