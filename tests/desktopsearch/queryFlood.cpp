// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sends GetInitialResultSet for "news" and every beginning of a text, one
// per keystroke, each ROUNDS times over, all at once from one connection, as
// a desktop does while the user types; then prints "ok" for every answer
// that is that query's own result, in the order sent.
//
// Usage: query_flood BUS_NAME OBJECT_PATH TEXT ROUNDS
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5)
        return 2;
    const QString text = arguments[3];
    const int rounds = arguments[4].toInt();
    QDBusConnection bus = QDBusConnection::sessionBus();
    QList<QDBusPendingCall> calls;
    QStringList keywords;
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype length = 1; length <= text.size(); ++length) {
            const QString keyword = text.left(length).trimmed();
            QDBusMessage call = QDBusMessage::createMethodCall(arguments[1], arguments[2],
                                                               u"org.gnome.Shell.SearchProvider2"_s,
                                                               u"GetInitialResultSet"_s);
            call << (QStringList{u"news"_s} + keyword.split(u' ', Qt::SkipEmptyParts));
            calls.append(bus.asyncCall(call, 20000));
            keywords << keyword;
        }
    }
    for (qsizetype i = 0; i < calls.size(); ++i) {
        QDBusPendingReply<QStringList> reply = calls[i];
        reply.waitForFinished();
        if (reply.isValid() && reply.value() == QStringList{u"3::"_s + keywords[i]})
            std::puts("ok");
        else
            std::printf("wrong %lld '%s': %s\n", static_cast<long long>(i),
                        qUtf8Printable(keywords[i]),
                        qUtf8Printable(reply.isError() ? reply.error().message()
                                                       : reply.value().join(u',')));
    }
    return 0;
}
