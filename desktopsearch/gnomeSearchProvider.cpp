// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopsearch/gnomeSearchProvider.h"

#include "desktopsearch/desktopSearchService.h"

#include <QDBusMetaType>

using namespace Qt::StringLiterals;

GnomeSearchProvider::GnomeSearchProvider(DesktopSearchService &service, const QString &iconName,
                                         QObject *parent)
    : QObject(parent), m_service(service), m_iconName(iconName)
{
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList &terms)
{
    QStringList ids;
    for (const DesktopResult &result : m_service.results(terms))
        ids << DesktopResultId(result);
    return ids;
}

QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList &,
                                                       const QStringList &terms)
{
    // The terms decide the results afresh: a first term that becomes a
    // category's name narrows them to that category.
    return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList &identifiers)
{
    QList<QVariantMap> metas;
    for (const QString &id : identifiers) {
        const std::optional<DesktopResult> result = m_service.result(id);
        if (!result)
            continue;
        const DesktopResultText text = m_service.describe(*result);
        // A serialized GIcon of one themed name is that name.
        metas.append({{u"id"_s, id},
                      {u"name"_s, text.name},
                      {u"description"_s, text.description},
                      {u"gicon"_s, m_iconName}});
    }
    return metas;
}

void GnomeSearchProvider::ActivateResult(const QString &identifier, const QStringList &, uint)
{
    m_service.activate(identifier);
}

void GnomeSearchProvider::LaunchSearch(const QStringList &terms, uint)
{
    m_service.launch(terms);
}
