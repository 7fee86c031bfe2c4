// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A StatusNotifier watcher with a host, as a panel runs one (Plasma's, or
// GNOME's AppIndicator extension): it owns org.kde.StatusNotifierWatcher on
// the session bus, says that a host is registered, and takes the items'
// registrations, writing "SERVICE OBJECT-PATH" of each to the file given,
// one a line. Calling the items' methods is left to dbus-send.
//
// Usage: statusNotifierWatcher ITEMS_FILE
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

class Watcher : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    explicit Watcher(QString itemsFile) : m_itemsFile(std::move(itemsFile)) {}

    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &serviceOrPath)
    {
        // An item names its service, or only its object path on the caller's
        // connection.
        const QString item = serviceOrPath.startsWith(u'/')
                                 ? message().service() + u' ' + serviceOrPath
                                 : serviceOrPath + u" /StatusNotifierItem"_s;
        m_items << item;
        QFile file(m_itemsFile);
        if (file.open(QIODevice::Append))
            file.write(item.toUtf8() + '\n');
        Q_EMIT StatusNotifierItemRegistered(item);
    }
    void RegisterStatusNotifierHost(const QString &) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &item);
    void StatusNotifierItemUnregistered(const QString &item);
    void StatusNotifierHostRegistered();

private:
    QString m_itemsFile;
    QStringList m_items;
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: statusNotifierWatcher ITEMS_FILE\n");
        return 2;
    }
    Watcher watcher(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(u"/StatusNotifierWatcher"_s, &watcher,
                            QDBusConnection::ExportAllSlots |
                                QDBusConnection::ExportAllProperties |
                                QDBusConnection::ExportAllSignals) ||
        !bus.registerService(u"org.kde.StatusNotifierWatcher"_s)) {
        std::fprintf(stderr, "statusNotifierWatcher: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return QCoreApplication::exec();
}

#include "statusNotifierWatcher.moc"
