#include "accessibility_bus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace stillwick::demo {

QString desktop_accessibility_bus() {
    const QString given = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (!given.isEmpty())
        return given;
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return {};
    // The session bus needs an application to live in; this one goes
    // before the window's own is made.
    int argc = 1;
    char name[] = "stillwick-demo";
    char *argv[] = {name, nullptr};
    QString address;
    {
        QCoreApplication lookup(argc, argv);
        const QString connection = QStringLiteral("stillwick-demo-a11y-lookup");
        {
            QDBusConnection bus =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection);
            if (bus.isConnected()) {
                const QDBusMessage call = QDBusMessage::createMethodCall(
                    QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                    QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
                // A desktop without the launcher answers at once with an error.
                const QDBusReply<QString> reply = bus.call(call, QDBus::Block, 3000);
                if (reply.isValid())
                    address = reply.value();
            }
        }
        QDBusConnection::disconnectFromBus(connection);
    }
    return address;
}

} // namespace stillwick::demo
