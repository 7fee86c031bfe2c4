// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/serviceCheck.h"

#include "catalogue/serviceShortcuts.h"
#include "platform/desktop/textEncoding.h"
#include "platform/visibleText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

bool hasUnsafeCharacter(const QString &text)
{
    // A blank or a quote would split the address into several browser
    // arguments; control characters have no place in an address.
    for (const QChar c : text)
        if (c.isSpace() || c == u'"' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

// A web shortcut's references stand for words, and what they hold (a default
// text in quotes, with blanks) goes into the address encoded.
QString withoutReferences(const QString &address)
{
    // Most addresses have no backslash at all, which is quicker to find.
    if (!address.contains(u'\\') || !address.contains(QLatin1String("\\{")))
        return address;
    static const QRegularExpression reference(QStringLiteral("\\\\\\{[^}]+\\}"));
    QString probe = address;
    return probe.replace(reference, QStringLiteral("x"));
}

// The placeholders stand for a word; they are no part of the address itself
// ("%s" would read as a broken percent escape).
QString withoutPlaceholders(const QString &address)
{
    QString probe = withoutReferences(address);
    probe.replace(QLatin1String("{searchTerms}"), QLatin1String("x"));
    probe.replace(QLatin1String("%s"), QLatin1String("x"));
    return probe;
}

// "http" or "https" in any case of ASCII letters: no other letter lowers to
// one of them.
bool isWebScheme(QStringView scheme)
{
    if (scheme.size() != 4 && scheme.size() != 5)
        return false;
    for (qsizetype i = 0; i < scheme.size(); ++i) {
        char16_t c = scheme[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        if (c != u"https"[i])
            return false;
    }
    return true;
}

QStringView schemeOf(const QString &address)
{
    const qsizetype colon = address.indexOf(u':');
    return colon < 0 ? QStringView() : QStringView(address).left(colon).trimmed();
}

// A host name of letters, digits, "-" and "_" in dot-separated labels of 1 to
// 63 characters, none beginning or ending with "-", at most 253 in all, no
// international (xn--) label: one the URL parser takes as it is, known
// without asking it.
bool isPlainHostName(QStringView host)
{
    if (host.endsWith(u'.'))
        host.chop(1);
    if (host.isEmpty() || host.size() > 253)
        return false;
    for (qsizetype from = 0; from <= host.size();) {
        qsizetype to = host.indexOf(u'.', from);
        if (to < 0)
            to = host.size();
        const QStringView label = host.sliced(from, to - from);
        if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') ||
            label.endsWith(u'-') || label.startsWith(u"xn--", Qt::CaseInsensitive))
            return false;
        for (const QChar c : label)
            if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') ||
                  (c >= u'A' && c <= u'Z')) &&
                c != u'-' && c != u'_')
                return false;
        from = to + 1;
    }
    return true;
}

// The site root of a web address whose authority is a plain host name and
// perhaps a port, written as the URL parser writes it, without asking it (an
// import asks for hundreds); empty for any other authority.
QString plainSiteRoot(QStringView scheme, QStringView authority)
{
    QStringView host = authority;
    int port = -1;
    if (const qsizetype colon = authority.lastIndexOf(u':'); colon >= 0) {
        bool ok = false;
        port = authority.mid(colon + 1).toInt(&ok);
        if (!ok || port < 0 || port > 65535)
            return QString();
        host = authority.left(colon);
    }
    if (host.endsWith(u'.') || !isPlainHostName(host))
        return QString();
    QString root = scheme.toString().toLower() + u"://"_s + host.toString().toLower();
    if (port >= 0)
        root += u':' + QString::number(port);
    return root + u'/';
}

enum class AddressVerdict { Web, NotWeb, HostRefused };

AddressVerdict checkAddress(const QString &address);
AddressVerdict checkSafeAddress(const QString &address);

// Whole sentences for each field, so that every language can word them.
enum class AddressField { Search, Home };

QString addressError(AddressField field, const QString &address)
{
    const bool search = field == AddressField::Search;
    if (!isWebScheme(schemeOf(address)))
        return search
                   ? QCoreApplication::translate(
                         "ServiceCheck", "The search address must begin with http:// or https://.")
                   : QCoreApplication::translate(
                         "ServiceCheck", "The home page must begin with http:// or https://.");
    if (hasUnsafeCharacter(withoutReferences(address)))
        return search
                   ? QCoreApplication::translate(
                         "ServiceCheck", "The search address may not contain blanks, quotes or "
                                         "control characters.")
                   : QCoreApplication::translate("ServiceCheck",
                                                 "The home page may not contain blanks, quotes or "
                                                 "control characters.");
    switch (checkSafeAddress(address)) {
    case AddressVerdict::Web:
        return QString();
    case AddressVerdict::HostRefused:
        return search ? QCoreApplication::translate("ServiceCheck",
                                                    "The search address has no valid host name.")
                      : QCoreApplication::translate("ServiceCheck",
                                                    "The home page has no valid host name.");
    case AddressVerdict::NotWeb:
        break;
    }
    return search ? QCoreApplication::translate("ServiceCheck",
                                                "The search address is not a valid web address.")
                  : QCoreApplication::translate("ServiceCheck",
                                                "The home page is not a valid web address.");
}

AddressVerdict checkAddress(const QString &address)
{
    if (hasUnsafeCharacter(withoutReferences(address)))
        return AddressVerdict::NotWeb;
    return checkSafeAddress(address);
}

// The verdict on an address without blanks, quotes or control characters.
AddressVerdict checkSafeAddress(const QString &address)
{
    const AddressVerdict NotWeb = AddressVerdict::NotWeb;
    const qsizetype hostStart = address.indexOf(QLatin1String("://"));
    if (hostStart < 0)
        return NotWeb;
    if (!isWebScheme(QStringView(address).left(hostStart)))
        return NotWeb;
    // The authority (user, host, port): the host is fixed, so the keyword
    // goes into the path or the query.
    qsizetype at = hostStart + 3;
    qsizetype hostBegin = at;
    bool inBrackets = false;
    for (; at < address.size(); ++at) {
        const QChar c = address[at];
        if (!inBrackets && (c == u'/' || c == u'?' || c == u'#'))
            break;
        if (c == u'@')
            hostBegin = at + 1;
        else if (c == u'[')
            inBrackets = true;
        else if (c == u']')
            inBrackets = false;
        else if (!(c.isLetterOrNumber() || QStringView(u"-._~:%!$&'()*+,;=").contains(c)))
            return NotWeb;
    }
    const QStringView authority = QStringView(address).mid(hostStart + 3, at - hostStart - 3);
    QStringView host = QStringView(address).mid(hostBegin, at - hostBegin);
    if (inBrackets || host.isEmpty() || host.startsWith(u':') || host.startsWith(u'.') ||
        !KeywordPlaceholder(authority).isEmpty())
        return NotWeb;
    // A port is digits only, up to 65535.
    const qsizetype colon =
        host.startsWith(u'[') ? host.indexOf(u"]:") + 1 : host.lastIndexOf(u':');
    if (colon > 0) {
        const QStringView port = host.mid(colon + 1);
        if (port.isEmpty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(),
                         [](QChar c) { return c >= u'0' && c <= u'9'; }) ||
            port.toInt() > 65535)
            return NotWeb;
        host = host.left(colon);
    }
    // The home page is built by the URL parser (SiteRoot): what it refuses
    // is no web address. It is asked only about what is not plain, as
    // asking it about every address of a long list costs more at start-up
    // than the rest of the settings together.
    if (hostBegin == hostStart + 3 && isPlainHostName(host))
        return AddressVerdict::Web;
    const QUrl url(withoutPlaceholders(address));
    return url.isValid() && !url.host().isEmpty() ? AddressVerdict::Web
                                                  : AddressVerdict::HostRefused;
}

} // namespace

bool IsWebAddress(const QString &address)
{
    return checkAddress(address) == AddressVerdict::Web;
}

QString SiteRoot(const QString &address)
{
    if (!IsWebAddress(address))
        return QString();
    // Only the scheme and the authority count, and they hold no placeholder:
    // the parser reads no more of the address than that.
    const qsizetype hostStart = address.indexOf(u"://") + 3;
    qsizetype end = hostStart;
    while (end < address.size() && address[end] != u'/' && address[end] != u'?' &&
           address[end] != u'#')
        ++end;
    const QStringView authority = QStringView(address).mid(hostStart, end - hostStart);
    if (const QString root = plainSiteRoot(QStringView(address).left(hostStart - 3), authority);
        !root.isEmpty())
        return root;
    const QUrl url(address.left(end));
    QUrl root;
    root.setScheme(url.scheme().toLower());
    root.setHost(url.host());
    root.setPort(url.port());
    root.setPath(QStringLiteral("/"));
    return root.toString(QUrl::FullyEncoded);
}

ServiceCheck CheckService(const OwnService &service)
{
    ServiceCheck check;
    const QString name = service.name.trimmed();
    const QString home = service.homePage.trimmed();
    const QString search = service.searchAddress.trimmed();
    check.field = ServiceField::Name;
    if (name.isEmpty()) {
        check.error = QCoreApplication::translate("ServiceCheck", "The service needs a name.");
        return check;
    }
    if (name.contains(u'"')) {
        check.error = QCoreApplication::translate("ServiceCheck",
                                                  "The name may not contain double quotes (\").");
        return check;
    }
    if (hasUnsafeCharacter(QString(name).replace(u' ', u'_'))) {
        check.error = QCoreApplication::translate(
            "ServiceCheck", "The name may not contain line breaks or control characters.");
        return check;
    }
    if (const QChar deceptive = FirstDeceptiveCharacter(name); !deceptive.isNull()) {
        check.error =
            QCoreApplication::translate("ServiceCheck", "The name may not contain the invisible "
                                                        "character %1, which changes how it reads.")
                .arg(VisibleText(QString(deceptive)));
        return check;
    }
    check.field = ServiceField::Shortcut;
    for (const QString &shortcut : service.shortcuts) {
        if (!IsShortcut(shortcut.trimmed())) {
            check.error =
                QCoreApplication::translate(
                    "ServiceCheck", "The shortcut \"%1\" may contain only letters and digits.")
                    .arg(shortcut.trimmed());
            return check;
        }
    }
    check.field = ServiceField::Search;
    if (home.isEmpty() && search.isEmpty()) {
        check.error = QCoreApplication::translate(
            "ServiceCheck", "The service needs a search address or a home page.");
        return check;
    }
    if (!search.isEmpty())
        check.error = addressError(AddressField::Search, search);
    if (check.ok() && !home.isEmpty()) {
        check.field = ServiceField::Home;
        check.error = addressError(AddressField::Home, home);
    }
    if (check.ok()) {
        check.field = ServiceField::Encoding;
        check.error = EncodingProblem(service.encoding.trimmed());
    }
    if (check.ok() && !search.isEmpty() && KeywordPlaceholder(search).isEmpty()) {
        check.field = ServiceField::Search;
        check.notice = QCoreApplication::translate(
            "ServiceCheck",
            "The search address has no place for the keyword (SEARCH_WORD, {searchTerms} or "
            "%s): it will be kept as the home page only.");
    }
    if (check.ok() && check.notice.isEmpty())
        check.field = ServiceField::None;
    return check;
}

OwnService CompletedService(const OwnService &service)
{
    OwnService done;
    done.name = service.name.trimmed();
    done.homePage = service.homePage.trimmed();
    done.searchAddress = service.searchAddress.trimmed();
    done.encoding = service.encoding.trimmed();
    done.picture = service.picture.trimmed();
    for (const QString &shortcut : service.shortcuts)
        done.shortcuts << shortcut.trimmed();
    if (!done.searchAddress.isEmpty() && KeywordPlaceholder(done.searchAddress).isEmpty()) {
        if (done.homePage.isEmpty())
            done.homePage = done.searchAddress;
        done.searchAddress.clear();
    }
    if (done.homePage.isEmpty())
        done.homePage = SiteRoot(done.searchAddress);
    return done;
}

int DuplicateIndex(const QList<OwnService> &services, const OwnService &service, int except)
{
    DuplicateFinder finder;
    for (int i = 0; i < services.size(); ++i) {
        if (i == except)
            finder.skip();
        else
            finder.append(services[i]);
    }
    return finder.duplicateOf(service);
}

namespace
{

// The name as QString::compare(Qt::CaseInsensitive) sees it: each character
// folded on its own.
QString foldedName(const QString &name)
{
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return name.toLower();
    QString folded;
    folded.reserve(name.size());
    for (const char32_t c : name.toUcs4())
        folded += QStringView(QChar::fromUcs4(QChar::toCaseFolded(c)));
    return folded;
}

void keepFirst(QHash<QString, int> &table, const QString &key, int index)
{
    if (!table.contains(key))
        table.insert(key, index);
}

int firstOf(const QHash<QString, int> &table, const QString &key)
{
    const auto found = table.constFind(key);
    return found == table.cend() ? -1 : *found;
}

} // namespace

DuplicateFinder::DuplicateFinder(const QList<OwnService> &services)
{
    for (const OwnService &service : services)
        append(service);
}

int DuplicateFinder::duplicateOf(const OwnService &service) const
{
    int found = firstOf(m_names, foldedName(service.name));
    const int other = service.searchAddress.isEmpty() ? firstOf(m_homesOnly, service.homePage)
                                                      : firstOf(m_searches, service.searchAddress);
    if (other >= 0 && (found < 0 || other < found))
        found = other;
    return found;
}

void DuplicateFinder::append(const OwnService &service)
{
    // The first of equal ones is the one DuplicateIndex finds.
    keepFirst(m_names, foldedName(service.name), m_count);
    if (service.searchAddress.isEmpty())
        keepFirst(m_homesOnly, service.homePage, m_count);
    else
        keepFirst(m_searches, service.searchAddress, m_count);
    ++m_count;
}

void DuplicateFinder::skip()
{
    ++m_count;
}
