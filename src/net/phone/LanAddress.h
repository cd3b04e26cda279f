#pragma once

#include <QHostAddress>

/// The first address in 192.168, else the first other private IPv4 address, else a null one.
QHostAddress chooseLanAddress(const QList<QHostAddress>& addresses);

/// The same among the addresses of this machine's interfaces that are up.
QHostAddress findLanAddress();
