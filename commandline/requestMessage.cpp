// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/requestMessage.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace
{

using namespace Qt::StringLiterals;

const QString KeywordKey = u"keyword"_s;
const QString CategoryKey = u"category"_s;
const QString SearchKey = u"search"_s;
const QString ServiceKey = u"service"_s;
const QString ShowKey = u"show"_s;
const QString PrivateKey = u"private"_s;
const QString ImportKey = u"import"_s;

// A file to import as a handed-over request names it: absolute, one line.
bool IsImportPath(const QJsonValue &value)
{
    const QString path = value.toString();
    return value.isString() && path.startsWith(u'/') &&
           std::none_of(path.begin(), path.end(), IsControlCharacter);
}

} // namespace

QByteArray EncodeRequest(const CommandLineRequest &request)
{
    QJsonObject object;
    if (!request.keyword.isEmpty())
        object.insert(KeywordKey, request.keyword);
    if (request.category != 0)
        object.insert(CategoryKey, request.category);
    if (request.search)
        object.insert(SearchKey, true);
    if (!request.service.isEmpty())
        object.insert(ServiceKey, request.service);
    if (request.show)
        object.insert(ShowKey, true);
    if (request.privateWindow)
        object.insert(PrivateKey, true);
    if (!request.importFiles.isEmpty())
        object.insert(ImportKey, QJsonArray::fromStringList(request.importFiles));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<CommandLineRequest> DecodeRequest(const QByteArray &bytes)
{
    if (bytes.size() > MaxRequestBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    CommandLineRequest request;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue value = it.value();
        if (it.key() == KeywordKey && value.isString() &&
            KeywordProblem(value.toString()).isEmpty())
            request.keyword = value.toString();
        else if (it.key() == CategoryKey && value.isDouble() && value.toDouble() >= 1 &&
                 value.toDouble() <= 6 && value.toDouble() == value.toInt())
            request.category = value.toInt();
        else if (it.key() == SearchKey && value.isBool())
            request.search = value.toBool();
        else if (it.key() == ServiceKey && value.isString() &&
                 ServiceNameProblem(value.toString()).isEmpty())
            request.service = value.toString();
        else if (it.key() == ShowKey && value.isBool())
            request.show = value.toBool();
        else if (it.key() == PrivateKey && value.isBool())
            request.privateWindow = value.toBool();
        else if (it.key() == ImportKey && value.isArray() && !value.toArray().isEmpty() &&
                 std::all_of(value.toArray().begin(), value.toArray().end(), IsImportPath)) {
            for (const QJsonValue &file : value.toArray())
                request.importFiles << file.toString();
        } else
            return std::nullopt;
    }
    // A service is searched only as part of a search, as on the command line.
    if (!request.service.isEmpty() && !request.search)
        return std::nullopt;
    return request;
}
