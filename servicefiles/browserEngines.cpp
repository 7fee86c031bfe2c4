// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/browserEngines.h"

#include "catalogue/serviceCheck.h"
#include "platform/desktop/encodingLabels.h"
#include "platform/desktop/keyFile.h"
#include "platform/safeFileRead.h"
#include "servicefiles/serviceFormats.h"
#include "servicefiles/sqliteLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <lz4.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

const QByteArray SqliteMagic("SQLite format 3\0", 16);
const QByteArray MozLz4Magic("mozLz40\0", 8);

// Engines past this many in one file are not read.
constexpr int MaxEngines = 10000;

QString language()
{
    const QString name = QLocale().bcp47Name();
    return name.isEmpty() || name == QLatin1String("C") ? u"en-US"_s : name;
}

// An unknown placeholder goes to the site as a browser sends it.
QString asSent(const QString &text)
{
    return QString(text).replace(u'{', QLatin1String("%7B")).replace(u'}', QLatin1String("%7D"));
}

// The engine's own service, or why there is none.
FoundEngine engine(const QString &name, const QString &keyword, const OwnService &service)
{
    FoundEngine found{name.trimmed(), keyword.trimmed(), std::nullopt, QString()};
    if (found.name.isEmpty())
        found.name = keyword.trimmed();
    OwnService s = service;
    s.name = found.name;
    const ServiceCheck check = CheckService(s);
    if (!check.ok())
        found.note = check.error;
    else if (KeywordPlaceholder(s.searchAddress).isEmpty())
        found.note = QCoreApplication::translate(
            "BrowserEngines", "The search address has no place for the keyword.");
    else
        found.service = CompletedService(s);
    return found;
}

FoundEngine refusedEngine(const QString &name, const QString &keyword, const QString &note)
{
    return {name.trimmed().isEmpty() ? keyword.trimmed() : name.trimmed(), keyword.trimmed(),
            std::nullopt, note};
}

// --- Chromium ---

class Database
{
public:
    explicit Database(const SqliteLibrary &sqlite) : m_sqlite(sqlite) {}
    ~Database()
    {
        if (m_db)
            m_sqlite.close(m_db);
    }
    const SqliteLibrary &m_sqlite;
    sqlite3 *m_db = nullptr;
};

class Statement
{
public:
    explicit Statement(const SqliteLibrary &sqlite) : m_sqlite(sqlite) {}
    ~Statement() { m_sqlite.finalize(m_statement); }
    const SqliteLibrary &m_sqlite;
    sqlite3_stmt *m_statement = nullptr;
};

QString columnText(const Statement &statement, int column)
{
    const SqliteLibrary &sqlite = statement.m_sqlite;
    const auto *text =
        reinterpret_cast<const char *>(sqlite.column_text(statement.m_statement, column));
    return text ? QString::fromUtf8(text, sqlite.column_bytes(statement.m_statement, column))
                : QString();
}

bool isBrowserPage(const QString &url)
{
    const QString scheme = url.section(u':', 0, 0).toLower();
    for (const char *page : {"chrome", "chrome-extension", "chrome-untrusted", "about", "edge",
                             "brave", "vivaldi", "opera", "file", "javascript", "data"})
        if (scheme == QLatin1String(page))
            return url.contains(u':');
    return false;
}

// Steps of SQLite's machine before a query is given up: a crafted file could
// make `keywords` a view that never ends.
constexpr int ProgressSteps = 10000;
constexpr int MaxProgressCalls = 5000;

int stopWhenLong(void *calls)
{
    return ++*static_cast<int *>(calls) > MaxProgressCalls;
}

// --- Firefox ---

// Firefox's parameters in a template or a parameter's value, as its
// ParamSubstitution reads them.
QString firefoxExpanded(const QString &text, const QString &charset)
{
    QString out;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(u'{', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open + 1);
        if (close < 0) {
            out += text.mid(at);
            break;
        }
        out += text.mid(at, open - at);
        QString name = text.mid(open + 1, close - open - 1);
        const bool optional = name.endsWith(u'?');
        if (optional)
            name.chop(1);
        if (name == QLatin1String("searchTerms"))
            out += QLatin1String("{searchTerms}");
        else if (name == QLatin1String("inputEncoding"))
            out += charset;
        else if (name == QLatin1String("language"))
            out += language();
        else if (name == QLatin1String("outputEncoding"))
            out += QLatin1String("UTF-8");
        else if (optional)
            ;
        else if (name == QLatin1String("count"))
            out += QLatin1String("20");
        else if (name == QLatin1String("startIndex") || name == QLatin1String("startPage"))
            out += QLatin1String("1");
        else
            out += asSent(text.mid(open, close - open + 1));
        at = close + 1;
    }
    return out;
}

FoundEngine firefoxEngine(const QJsonObject &e)
{
    const QString name = e.value(QLatin1String("_name")).toString();
    const QJsonObject meta = e.value(QLatin1String("_metaData")).toObject();
    QString keyword = meta.value(QLatin1String("alias")).toString();
    if (keyword.isEmpty())
        keyword = e.value(QLatin1String("_definedAliases")).toArray().at(0).toString();
    const QString loadPath = e.value(QLatin1String("_loadPath")).toString();
    const bool builtIn = e.value(QLatin1String("_isAppProvided")).toBool() ||
                         e.value(QLatin1String("_isConfigEngine")).toBool() ||
                         loadPath.startsWith(QLatin1String("[app]")) ||
                         loadPath.startsWith(QLatin1String("[addon]")) ||
                         loadPath.startsWith(QLatin1String("[policy]"));
    const QJsonArray urls = e.value(QLatin1String("_urls")).toArray();
    if (urls.isEmpty())
        return refusedEngine(
            name, keyword,
            builtIn
                ? QCoreApplication::translate("BrowserEngines",
                                              "Built into Firefox, no address stored.")
                : QCoreApplication::translate("BrowserEngines", "No search address is stored."));

    QString label = e.value(QLatin1String("queryCharset")).toString();
    if (label.isEmpty())
        label = e.value(QLatin1String("_queryCharset")).toString();
    const std::optional<QString> charset =
        label.isEmpty() ? u"UTF-8"_s : EncodingForLabel(label, LabelRules::Web);
    if (!charset)
        return refusedEngine(
            name, keyword,
            QCoreApplication::translate("BrowserEngines", "The character set \"%1\" is not known.")
                .arg(label));

    bool post = false;
    for (const QJsonValue &value : urls) {
        const QJsonObject url = value.toObject();
        const QString type = url.value(QLatin1String("type")).toString();
        if (!type.isEmpty() &&
            type.section(u';', 0, 0)
                    .trimmed()
                    .compare(QLatin1String("text/html"), Qt::CaseInsensitive) != 0)
            continue;
        const QString method = url.value(QLatin1String("method")).toString();
        if (!method.isEmpty() && method.compare(QLatin1String("GET"), Qt::CaseInsensitive) != 0) {
            post = true;
            continue;
        }
        QString address =
            firefoxExpanded(url.value(QLatin1String("template")).toString(), *charset);
        QStringList query;
        for (const QJsonValue &p : url.value(QLatin1String("params")).toArray()) {
            const QJsonObject param = p.toObject();
            const QString paramName = param.value(QLatin1String("name")).toString();
            if (paramName.isEmpty() || query.size() >= 100)
                continue;
            query << paramName + u'=' +
                         firefoxExpanded(param.value(QLatin1String("value")).toString(), *charset);
        }
        if (!query.isEmpty())
            address += (address.contains(u'?') ? u'&' : u'?') + query.join(u'&');
        OwnService service;
        service.searchAddress = address;
        service.encoding = *charset;
        const QString form = e.value(QLatin1String("__searchForm")).toString();
        service.homePage = IsWebAddress(form) ? form : SiteRoot(address);
        return engine(name, keyword, service);
    }
    return refusedEngine(
        name, keyword,
        post ? QCoreApplication::translate("BrowserEngines",
                                           "The engine searches only by POST, which cannot be "
                                           "handed to a browser as an address.")
             : QCoreApplication::translate("BrowserEngines",
                                           "No search address for web pages is stored."));
}

} // namespace

QString ReadChromiumTemplate(const QString &url, const QString &encoding, QString *error)
{
    QString out;
    qsizetype at = 0;
    while (at < url.size()) {
        const qsizetype open = url.indexOf(u'{', at);
        const qsizetype close = open < 0 ? -1 : url.indexOf(u'}', open + 1);
        if (close < 0) {
            out += url.mid(at);
            break;
        }
        out += url.mid(at, open - at);
        QString name = url.mid(open + 1, close - open - 1);
        const bool optional = name.endsWith(u'?');
        if (optional)
            name.chop(1);
        if (name == QLatin1String("searchTerms") ||
            name == QLatin1String("google:unescapedSearchTerms"))
            out += QLatin1String("{searchTerms}");
        else if (name == QLatin1String("inputEncoding"))
            out += encoding;
        else if (name == QLatin1String("google:baseURL"))
            out += QLatin1String("https://www.google.com/");
        else if (name == QLatin1String("google:baseSuggestURL"))
            out += QLatin1String("https://www.google.com/complete/");
        else if (name.startsWith(QLatin1String("google:")) || optional)
            ;
        else if (name == QLatin1String("count"))
            out += QLatin1String("10");
        else if (name == QLatin1String("startIndex") || name == QLatin1String("startPage"))
            out += QLatin1String("1");
        else if (name == QLatin1String("language"))
            out += language();
        else if (name == QLatin1String("outputEncoding"))
            out += QLatin1String("UTF-8");
        else
            out += asSent(url.mid(open, close - open + 1));
        at = close + 1;
    }
    if (!out.contains(QLatin1String("{searchTerms}"))) {
        if (error)
            *error = QCoreApplication::translate(
                "BrowserEngines", "The search address has no place for the keyword.");
        return QString();
    }
    return out;
}

EngineList ReadChromiumWebData(const QByteArray &bytes)
{
    EngineList list;
    if (!bytes.startsWith(SqliteMagic) || bytes.size() < 100) {
        list.error =
            QCoreApplication::translate("BrowserEngines", "The file is not an SQLite database.");
        return list;
    }
    if (bytes.size() > MaxWebDataSize) {
        list.error =
            QCoreApplication::translate("BrowserEngines", "The file is larger than %1 MiB.")
                .arg(MaxWebDataSize >> 20);
        return list;
    }
    // The copy is the database: a write-ahead-log database reads as an
    // ordinary one (its log, if any, belongs to the browser's running state).
    QByteArray copy = bytes;
    if (copy[18] == 2 && copy[19] == 2) {
        copy[18] = 1;
        copy[19] = 1;
    }
    if (!Sqlite()) {
        list.error =
            QCoreApplication::translate("BrowserEngines", "The database cannot be opened.");
        return list;
    }
    const SqliteLibrary &sqlite = *Sqlite();
    Database database(sqlite);
    if (sqlite.open_v2(":memory:", &database.m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        list.error =
            QCoreApplication::translate("BrowserEngines", "The database cannot be opened.");
        return list;
    }
    sqlite3 *db = database.m_db;
    sqlite.db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite.db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite.db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite.db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    int calls = 0;
    sqlite.progress_handler(db, ProgressSteps, stopWhenLong, &calls);
    if (sqlite.deserialize(db, "main", reinterpret_cast<unsigned char *>(copy.data()), copy.size(),
                           copy.size(), SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        list.error =
            QCoreApplication::translate("BrowserEngines", "The database cannot be read: %1.")
                .arg(QString::fromUtf8(sqlite.errmsg(db)));
        return list;
    }
    sqlite.exec(db, "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
    Statement query(sqlite);
    // Older profiles have no column of POST parameters.
    const char *const queries[] = {
        "SELECT short_name, keyword, url, input_encodings, search_url_post_params "
        "FROM keywords ORDER BY id",
        "SELECT short_name, keyword, url, input_encodings, '' FROM keywords ORDER BY id"};
    for (const char *text : queries)
        if (sqlite.prepare_v2(db, text, -1, &query.m_statement, nullptr) == SQLITE_OK)
            break;
    if (!query.m_statement) {
        const QString message = QString::fromUtf8(sqlite.errmsg(db));
        list.error =
            message.contains(QLatin1String("no such table"))
                ? QCoreApplication::translate("BrowserEngines",
                                              "The database holds no search engines (no keywords "
                                              "table): it is not a browser's Web Data.")
                : QCoreApplication::translate("BrowserEngines", "The database cannot be read: %1.")
                      .arg(message);
        return list;
    }
    int step;
    while ((step = sqlite.step(query.m_statement)) == SQLITE_ROW) {
        if (list.engines.size() >= MaxEngines)
            break;
        const QString name = columnText(query, 0);
        const QString keyword = columnText(query, 1);
        const QString url = columnText(query, 2).trimmed();
        // The browser's own pages (@bookmarks, @history, @tabs ...) search
        // the browser, not the web: they are no engines to import.
        if (isBrowserPage(url))
            continue;
        // Chromium sends the keyword in the first of the engine's encodings
        // it knows, else in UTF-8.
        QString encoding = u"UTF-8"_s;
        for (const QString &label : columnText(query, 3).split(u';')) {
            if (const std::optional<QString> known = EncodingForLabel(label, LabelRules::Icu)) {
                encoding = *known;
                break;
            }
        }
        if (!columnText(query, 4).isEmpty()) {
            list.engines << refusedEngine(
                name, keyword,
                QCoreApplication::translate("BrowserEngines",
                                            "The engine searches only by POST, which cannot be "
                                            "handed to a browser as an address."));
            continue;
        }
        QString error;
        const QString address = ReadChromiumTemplate(url, encoding, &error);
        if (address.isEmpty()) {
            list.engines << refusedEngine(name, keyword, error);
            continue;
        }
        OwnService service;
        service.searchAddress = address;
        service.encoding = encoding;
        list.engines << engine(name, keyword, service);
    }
    if (step != SQLITE_DONE && step != SQLITE_ROW) {
        list.engines.clear();
        list.error =
            calls > MaxProgressCalls
                ? QCoreApplication::translate("BrowserEngines",
                                              "The database takes too long to read.")
                : QCoreApplication::translate("BrowserEngines", "The database cannot be read: %1.")
                      .arg(QString::fromUtf8(sqlite.errmsg(db)));
    }
    return list;
}

std::optional<QByteArray> ReadMozLz4(const QByteArray &bytes, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (!bytes.startsWith(MozLz4Magic) || bytes.size() < 12)
        return fail(
            QCoreApplication::translate("BrowserEngines", "The file is not a mozLz4 file."));
    const auto *size = reinterpret_cast<const unsigned char *>(bytes.constData() + 8);
    const quint64 length =
        quint64(size[0]) | quint64(size[1]) << 8 | quint64(size[2]) << 16 | quint64(size[3]) << 24;
    if (length > quint64(MaxSearchJsonSize))
        return fail(
            QCoreApplication::translate("BrowserEngines", "The file unpacks to more than %1 MiB.")
                .arg(MaxSearchJsonSize >> 20));
    QByteArray json(qsizetype(length), Qt::Uninitialized);
    const int got = LZ4_decompress_safe(bytes.constData() + 12, json.data(), int(bytes.size() - 12),
                                        int(length));
    if (got < 0 || quint64(got) != length)
        return fail(QCoreApplication::translate(
            "BrowserEngines", "The file is damaged (its LZ4 data does not unpack)."));
    return json;
}

EngineList ReadFirefoxSearchJson(const QByteArray &json)
{
    EngineList list;
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError) {
        list.error = QCoreApplication::translate("BrowserEngines",
                                                 "The search settings are not valid JSON (%1).")
                         .arg(parse.errorString());
        return list;
    }
    const QJsonValue engines = document.object().value(QLatin1String("engines"));
    if (!document.isObject() || !engines.isArray()) {
        list.error =
            QCoreApplication::translate("BrowserEngines", "The search settings list no engines.");
        return list;
    }
    for (const QJsonValue &value : engines.toArray()) {
        if (list.engines.size() >= MaxEngines)
            break;
        const QJsonObject e = value.toObject();
        if (e.isEmpty() ||
            e.value(QLatin1String("_metaData")).toObject().value(QLatin1String("hidden")).toBool())
            continue; // removed by the user
        list.engines << firefoxEngine(e);
    }
    return list;
}

bool IsBrowserEngineFile(const QByteArray &head)
{
    return head.startsWith(SqliteMagic) || head.startsWith(MozLz4Magic);
}

EngineList ReadBrowserEngineFile(const QString &path)
{
    EngineList list;
    const std::optional<QByteArray> bytes = ReadSourceFile(path, MaxWebDataSize, &list.error);
    if (!bytes)
        return list;
    if (bytes->startsWith(SqliteMagic))
        return ReadChromiumWebData(*bytes);
    if (bytes->size() > MaxSearchJsonSize) {
        list.error =
            QCoreApplication::translate("BrowserEngines", "The file is larger than %1 MiB.")
                .arg(MaxSearchJsonSize >> 20);
        return list;
    }
    const std::optional<QByteArray> json = ReadMozLz4(*bytes, &list.error);
    if (!json)
        return list;
    return ReadFirefoxSearchJson(*json);
}

std::optional<FoundEngine> ReadWebShortcutEngine(const QByteArray &bytes)
{
    const KeyFile file = ParseKeyFile(bytes.left(MaxServiceFileSize));
    const auto entry = file.constFind(u"Desktop Entry"_s);
    if (entry == file.cend())
        return std::nullopt;
    if (entry->value(u"Hidden"_s).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) ==
        0)
        return std::nullopt;
    const QString name = UnescapeKeyFileString(entry->value(u"Name"_s));
    const QString keys = UnescapeKeyFileString(entry->value(u"Keys"_s));
    const ServiceRead read = ReadWebShortcut(bytes);
    if (!read.service)
        return refusedEngine(name, keys, read.error);
    return FoundEngine{read.service->name, keys.trimmed(), read.service, QString()};
}

bool IsBrowserEngineFilePath(const QString &path)
{
    return IsBrowserEngineFile(
        ReadSourceFile(path, SqliteMagic.size(), nullptr, /*head=*/true).value_or(QByteArray()));
}

std::optional<QByteArray> ReadSourceFile(const QString &path, qsizetype limit, QString *error,
                                         bool head)
{
    FileRead read = head ? ReadFileStart(path, limit) : ReadFileSafely(path, limit);
    if (!read.ok()) {
        if (error)
            *error = read.error;
        return std::nullopt;
    }
    return std::move(read.bytes);
}
