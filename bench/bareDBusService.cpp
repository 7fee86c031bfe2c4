// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least a search provider can be: a QtDBus service whose
// GetInitialResultSet answers an empty list. The desktop-search benchmark's
// baseline for a start by the bus.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>
#include <QStringList>

class BareProvider : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public Q_SLOTS:
    QStringList GetInitialResultSet(const QStringList &) { return {}; }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    BareProvider provider;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/bare"), &provider, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("example.orvanta.BareProvider")))
        return 1;
    return application.exec();
}

#include "bareDBusService.moc"
