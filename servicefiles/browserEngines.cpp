// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/browserEngines.h"

#include "catalogue/serviceCheck.h"
#include "catalogue/serviceShortcuts.h"
#include "platform/desktop/encodingLabels.h"
#include "platform/desktop/keyFile.h"
#include "platform/safeFileRead.h"
#include "servicefiles/firefoxIcons.h"
#include "servicefiles/readingGivenUp.h"
#include "servicefiles/searchTemplate.h"
#include "servicefiles/serviceFormats.h"
#include "servicefiles/sqliteLibrary.h"
#include "servicefiles/writeAheadLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

// The messages more than one reader gives, each written here once.
QString postOnlyText()
{
    return QCoreApplication::translate("BrowserEngines",
                                       "The engine searches only by POST, which cannot be "
                                       "handed to a browser as an address.");
}

QString noKeywordPlaceText()
{
    return QCoreApplication::translate("BrowserEngines",
                                       "The search address has no place for the keyword.");
}

// Why an engine's name, keyword or search address cannot be taken for its
// length; empty when it can. Checked before the address is expanded.
QString lengthProblem(const QString &name, const QString &keyword, qsizetype addressLength)
{
    if (name.size() > MaxEngineNameLength)
        return QCoreApplication::translate("BrowserEngines",
                                           "The name is longer than %1 characters.")
            .arg(MaxEngineNameLength);
    if (keyword.size() > MaxEngineNameLength)
        return QCoreApplication::translate("BrowserEngines",
                                           "The keyword is longer than %1 characters.")
            .arg(MaxEngineNameLength);
    if (addressLength > MaxEngineAddressLength)
        return QCoreApplication::translate("BrowserEngines",
                                           "The search address is longer than %1 characters.")
            .arg(MaxEngineAddressLength);
    return QString();
}

// A name or keyword as listed: one over the cap shows its start.
QString shownText(const QString &text)
{
    return text.size() > MaxEngineNameLength ? text.left(MaxEngineNameLength) + u'\u2026' : text;
}

// The engine's own service, or why there is none.
ServiceItem engine(const QString &name, const QString &keyword, const OwnService &service)
{
    ServiceItem found{name.trimmed(), keyword.trimmed(), std::nullopt, QString()};
    if (found.name.isEmpty())
        found.name = keyword.trimmed();
    OwnService s = service;
    s.name = found.name;
    // A keyword of letters and digits is the service's shortcut; others
    // ("@bookmarks", "example.com") are not taken.
    if (IsShortcut(found.keyword))
        s.shortcuts = QStringList{found.keyword};
    const ServiceCheck check = CheckService(s);
    if (!check.ok())
        found.note = check.error;
    else if (KeywordPlaceholder(s.searchAddress).isEmpty())
        found.note = noKeywordPlaceText();
    else
        found.service = CompletedService(s);
    return found;
}

ServiceItem refusedEngine(const QString &name, const QString &keyword, const QString &note)
{
    const QString shownName = shownText(name.trimmed());
    const QString shownKeyword = shownText(keyword.trimmed());
    return {shownName.isEmpty() ? shownKeyword : shownName, shownKeyword, std::nullopt, note};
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
    for (const QString &page :
         {u"chrome"_s, u"chrome-extension"_s, u"chrome-untrusted"_s, u"about"_s, u"edge"_s,
          u"brave"_s, u"vivaldi"_s, u"opera"_s, u"file"_s, u"javascript"_s, u"data"_s})
        if (scheme == page)
            return url.contains(u':');
    return false;
}

// The longest value SQLite may make while the engines are read.
constexpr int MaxValueBytes = 1024 * 1024;

// --- Firefox ---

QString firefoxKeyword(const QJsonObject &e)
{
    // The user's keyword: in _metaData, or on the engine itself in files of
    // other versions; else the first of those Firefox defines.
    QString alias = e.value(u"_metaData"_s).toObject().value(u"alias"_s).toString();
    if (alias.isEmpty())
        alias = e.value(u"alias"_s).toString();
    return alias.isEmpty() ? e.value(u"_definedAliases"_s).toArray().at(0).toString() : alias;
}

// Engines that ship with Firefox, or come from an add-on or a policy.
bool isFirefoxBuiltIn(const QJsonObject &e)
{
    const QString loadPath = e.value(u"_loadPath"_s).toString();
    return e.value(u"_isAppProvided"_s).toBool() || e.value(u"_isConfigEngine"_s).toBool() ||
           loadPath.startsWith(u"[app]"_s) || loadPath.startsWith(u"[addon]"_s) ||
           loadPath.startsWith(u"[policy]"_s);
}

// The address of one of the engine's `_urls`: its template and its params,
// with Firefox's parameters filled in.
QString firefoxAddress(const QJsonObject &url, const QString &charset)
{
    const TemplateRules rules = FirefoxRules(charset);
    QStringList query;
    for (const QJsonValue &p : url.value(u"params"_s).toArray()) {
        const QJsonObject param = p.toObject();
        const QString paramName = param.value(u"name"_s).toString();
        if (paramName.isEmpty() || query.size() >= 100)
            continue;
        query << paramName + u'=' + *ExpandTemplate(param.value(u"value"_s).toString(), rules);
    }
    return WithQuery(*ExpandTemplate(url.value(u"template"_s).toString(), rules), query);
}

// The length of the address's template and params as stored, before their
// parameters are filled in.
qsizetype firefoxAddressLength(const QJsonObject &url)
{
    qsizetype length = url.value(u"template"_s).toString().size();
    for (const QJsonValue &p : url.value(u"params"_s).toArray())
        length += p.toObject().value(u"name"_s).toString().size() +
                  p.toObject().value(u"value"_s).toString().size() + 2;
    return length;
}

QStringList jsonStrings(const QJsonValue &value)
{
    QStringList strings;
    for (const QJsonValue &item : value.toArray())
        strings << item.toString();
    return strings;
}

ServiceItem firefoxEngine(const QJsonObject &e)
{
    const QString name = e.value(u"_name"_s).toString();
    const QString keyword = firefoxKeyword(e);
    const QJsonArray urls = e.value(u"_urls"_s).toArray();
    if (urls.isEmpty())
        return refusedEngine(
            name, keyword,
            isFirefoxBuiltIn(e)
                ? QCoreApplication::translate("BrowserEngines",
                                              "Built into Firefox, no address stored.")
                : QCoreApplication::translate("BrowserEngines", "No search address is stored."));

    QString label = e.value(u"queryCharset"_s).toString();
    if (label.isEmpty())
        label = e.value(u"_queryCharset"_s).toString();
    const std::optional<QString> charset =
        label.isEmpty() ? u"UTF-8"_s : EncodingForLabel(label, LabelRules::Web);
    if (!charset)
        return refusedEngine(
            name, keyword,
            QCoreApplication::translate("BrowserEngines", "The character set \"%1\" is not known.")
                .arg(label));

    QList<SearchUrl> choices;
    for (const QJsonValue &value : urls) {
        const QJsonObject url = value.toObject();
        choices.append({url.value(u"type"_s).toString(), url.value(u"method"_s).toString(),
                        jsonStrings(url.value(u"rels"_s))});
    }
    bool post = false;
    // Firefox takes a Url without a type for one of web pages.
    const qsizetype chosen = ChooseSearchUrl(choices, u"text/html"_s, &post);
    if (chosen < 0)
        return refusedEngine(
            name, keyword,
            post ? postOnlyText()
                 : QCoreApplication::translate("BrowserEngines",
                                               "No search address for web pages is stored."));
    const QJsonObject url = urls.at(chosen).toObject();
    if (const QString problem = lengthProblem(name, keyword, firefoxAddressLength(url));
        !problem.isEmpty())
        return refusedEngine(name, keyword, problem);
    OwnService service;
    service.searchAddress = firefoxAddress(url, *charset);
    service.encoding = *charset;
    const QString form = e.value(u"__searchForm"_s).toString();
    service.homePage = IsWebAddress(form) ? form : SiteRoot(service.searchAddress);
    return engine(name, keyword, service);
}

} // namespace

QString ReadChromiumTemplate(const QString &url, const QString &encoding, QString *error)
{
    const QString out = *ExpandTemplate(url, ChromiumRules(encoding));
    if (!out.contains(u"{searchTerms}")) {
        if (error)
            *error = noKeywordPlaceText();
        return QString();
    }
    return out;
}

namespace
{

QString cannotOpenText()
{
    return QCoreApplication::translate("BrowserEngines", "The database cannot be opened.");
}

QString cannotReadText(sqlite3 *db)
{
    return QCoreApplication::translate("BrowserEngines", "The database cannot be read: %1.")
        .arg(QString::fromUtf8(Sqlite()->errmsg(db)));
}

// An in-memory database over the copy, read-only, that runs no code of the
// file's (triggers, views) and gives up a query that runs too long. Empty
// with `error` set when it cannot be opened.
bool openCopy(Database &database, QByteArray &copy, int *calls, QString *error)
{
    const SqliteLibrary &sqlite = database.m_sqlite;
    if (sqlite.open_v2(":memory:", &database.m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        *error = cannotOpenText();
        return false;
    }
    sqlite3 *db = database.m_db;
    GuardForeignDatabase(sqlite, db, calls);
    if (sqlite.deserialize(db, "main", reinterpret_cast<unsigned char *>(copy.data()), copy.size(),
                           copy.size(), SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        *error = cannotReadText(db);
        return false;
    }
    sqlite.exec(db, "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
    // No value the engines' query makes may grow past this, whatever the
    // file says.
    sqlite.limit(db, SQLITE_LIMIT_LENGTH, MaxValueBytes);
    return true;
}

// Whether the engines' table computes a column the query reads (a generated
// column): a browser's table stores them, and a computed one could be made
// to grow without end.
bool computesColumns(const SqliteLibrary &sqlite, sqlite3 *db)
{
    Statement check(sqlite);
    if (sqlite.prepare_v2(db,
                          "SELECT count(*) FROM pragma_table_xinfo('keywords') WHERE hidden IN "
                          "(2, 3) AND name IN ('short_name', 'keyword', 'url', 'input_encodings', "
                          "'search_url_post_params')",
                          -1, &check.m_statement, nullptr) != SQLITE_OK)
        return false;
    return sqlite.step(check.m_statement) == SQLITE_ROW && columnText(check, 0) != u"0"_s;
}

// The query of the engines; false with `error` set when the database has
// no such table.
bool prepareEngines(Statement &query, sqlite3 *db, QString *error)
{
    const SqliteLibrary &sqlite = query.m_sqlite;
    if (computesColumns(sqlite, db)) {
        *error = QCoreApplication::translate(
            "BrowserEngines",
            "The database computes its search engines rather than storing them: it is not a "
            "browser's Web Data.");
        return false;
    }
    // Older profiles have no column of POST parameters. Each value is read
    // only as far as its cap and one character more, so that one over the
    // cap is known without being read whole.
    static_assert(MaxEngineNameLength == 256 && MaxEngineAddressLength == 8192);
    const char *const queries[] = {
        "SELECT substr(short_name, 1, 257), substr(keyword, 1, 257), substr(url, 1, 8193), "
        "substr(input_encodings, 1, 257), substr(search_url_post_params, 1, 1) "
        "FROM keywords ORDER BY id",
        "SELECT substr(short_name, 1, 257), substr(keyword, 1, 257), substr(url, 1, 8193), "
        "substr(input_encodings, 1, 257), '' FROM keywords ORDER BY id"};
    for (const char *text : queries)
        if (sqlite.prepare_v2(db, text, -1, &query.m_statement, nullptr) == SQLITE_OK)
            return true;
    const QString message = QString::fromUtf8(sqlite.errmsg(db));
    *error = message.contains(u"no such table"_s)
                 ? QCoreApplication::translate("BrowserEngines",
                                               "The database holds no search engines (no keywords "
                                               "table): it is not a browser's Web Data.")
                 : cannotReadText(db);
    return false;
}

// The engine of the query's current row; nothing for a browser's own page.
std::optional<ServiceItem> chromiumEngine(const Statement &query)
{
    const QString name = columnText(query, 0);
    const QString keyword = columnText(query, 1);
    const QString url = columnText(query, 2).trimmed();
    if (const QString problem = lengthProblem(name, keyword, url.size()); !problem.isEmpty())
        return refusedEngine(name, keyword, problem);
    // The browser's own pages (@bookmarks, @history, @tabs ...) search
    // the browser, not the web: they are no engines to import.
    if (isBrowserPage(url))
        return std::nullopt;
    // Chromium sends the keyword in the first of the engine's encodings it
    // knows, else in UTF-8.
    QString encoding = u"UTF-8"_s;
    for (const QString &label : columnText(query, 3).split(u';')) {
        if (const std::optional<QString> known = EncodingForLabel(label, LabelRules::Icu)) {
            encoding = *known;
            break;
        }
    }
    if (!columnText(query, 4).isEmpty())
        return refusedEngine(name, keyword, postOnlyText());
    QString error;
    const QString address = ReadChromiumTemplate(url, encoding, &error);
    if (address.isEmpty())
        return refusedEngine(name, keyword, error);
    OwnService service;
    service.searchAddress = address;
    service.encoding = encoding;
    return engine(name, keyword, service);
}

} // namespace

EngineList ReadChromiumWebData(const QByteArray &bytes)
{
    EngineList list;
    if (!bytes.startsWith(SqliteMagic) || bytes.size() < 100) {
        list.error =
            QCoreApplication::translate("BrowserEngines", "The file is not an SQLite database.");
        return list;
    }
    if (bytes.size() > MaxWebDataSize) {
        list.error = FileTooLargeText(MaxWebDataSize);
        return list;
    }
    // The copy is the database: a write-ahead-log database reads as an
    // ordinary one (ReadBrowserEngineFile writes its log in first).
    QByteArray copy = bytes;
    if (UsesWriteAheadLog(copy)) {
        copy[18] = 1;
        copy[19] = 1;
    }
    if (!Sqlite()) {
        list.error = cannotOpenText();
        return list;
    }
    Database database(*Sqlite());
    int calls = 0;
    Statement query(*Sqlite());
    if (!openCopy(database, copy, &calls, &list.error) ||
        !prepareEngines(query, database.m_db, &list.error))
        return list;
    int step;
    qsizetype leftOut = 0;
    while ((step = Sqlite()->step(query.m_statement)) == SQLITE_ROW) {
        if (ReadingGivenUp())
            return {};
        // Past the cap the rows are only counted.
        if (list.engines.size() >= MaxEngines)
            ++leftOut;
        else if (std::optional<ServiceItem> found = chromiumEngine(query))
            list.engines << *found;
    }
    if (leftOut > 0)
        list.notice = LeftOutText(leftOut, MaxEngines);
    if (step != SQLITE_DONE && step != SQLITE_ROW) {
        list.engines.clear();
        list.error = RanTooLong(calls)
                         ? QCoreApplication::translate("BrowserEngines",
                                                       "The database takes too long to read.")
                         : cannotReadText(database.m_db);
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
    const QJsonValue engines = document.object().value(u"engines"_s);
    if (!document.isObject() || !engines.isArray()) {
        list.error =
            QCoreApplication::translate("BrowserEngines", "The search settings list no engines.");
        return list;
    }
    qsizetype leftOut = 0;
    for (const QJsonValue &value : engines.toArray()) {
        if (ReadingGivenUp())
            return {};
        const QJsonObject e = value.toObject();
        if (e.isEmpty() || e.value(u"_metaData"_s).toObject().value(u"hidden"_s).toBool())
            continue; // removed by the user
        if (list.engines.size() >= MaxEngines) {
            ++leftOut;
        } else {
            list.engines << firefoxEngine(e);
            list.engines.last().icon = FirefoxEngineIcon(e);
        }
    }
    if (leftOut > 0)
        list.notice = LeftOutText(leftOut, MaxEngines);
    return list;
}

QString LeftOutText(qsizetype count, qsizetype cap)
{
    return QCoreApplication::translate("BrowserEngines",
                                       "%1 more engines were left out: at most %2 are read.")
        .arg(count)
        .arg(cap);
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
    if (bytes->isEmpty()) {
        list.error = QCoreApplication::translate("BrowserEngines", "The file is empty.");
        return list;
    }
    if (bytes->startsWith(SqliteMagic))
        return ReadWebDataWithLog(path, *bytes);
    if (bytes->size() > MaxSearchJsonSize) {
        list.error = FileTooLargeText(MaxSearchJsonSize);
        return list;
    }
    const std::optional<QByteArray> json = ReadMozLz4(*bytes, &list.error);
    if (!json)
        return list;
    return ReadFirefoxSearchJson(*json);
}

std::optional<ServiceItem> ReadWebShortcutEngine(const QByteArray &bytes)
{
    const KeyFile file = ParseKeyFile(bytes.left(MaxServiceFileSize));
    const auto entry = file.constFind(u"Desktop Entry"_s);
    if (entry == file.cend())
        return std::nullopt;
    if (entry->value(u"Hidden"_s).trimmed().compare(u"true"_s, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    const QString name = UnescapeKeyFileString(entry->value(u"Name"_s));
    const QString keys = UnescapeKeyFileString(entry->value(u"Keys"_s));
    const ServiceRead read = ReadWebShortcut(bytes);
    if (!read.service)
        return refusedEngine(name, keys, read.error);
    return ServiceItem{read.service->name, keys.trimmed(), read.service, QString()};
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
