#include "net/phone/LanAddress.h"

#include <QNetworkInterface>

QHostAddress chooseLanAddress(const QList<QHostAddress>& addresses)
{
    const auto isIn = [](const QHostAddress& address, const char* subnet) {
        return address.isInSubnet(QHostAddress::parseSubnet(subnet));
    };
    QHostAddress other;
    for (const QHostAddress& address : addresses) {
        if (isIn(address, "192.168.0.0/16"))
            return address;
        if (other.isNull() && (isIn(address, "10.0.0.0/8") || isIn(address, "172.16.0.0/12")))
            other = address;
    }
    return other;
}

QHostAddress findLanAddress()
{
    QList<QHostAddress> addresses;
    for (const QNetworkInterface& card : QNetworkInterface::allInterfaces()) {
        const auto flags = card.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& entry : card.addressEntries())
            addresses.append(entry.ip());
    }
    return chooseLanAddress(addresses);
}
