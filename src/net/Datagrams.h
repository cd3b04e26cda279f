#pragma once

#include "foundation/records/RecordWriter.h"

#include <QHostAddress>

#include <functional>

class QUdpSocket;
class RecordReader;

struct Endpoint
{
    QHostAddress address;
    quint16 port = 0;
};

template <typename... Fields>
QByteArray datagramOf(const Fields&... fields)
{
    QByteArray bytes;
    RecordWriter out(&bytes);
    (out << ... << fields);
    return bytes;
}

/// A sender's IPv4 address is always plain, never wrapped in IPv6, so addresses can be compared.
using DatagramHandler = std::function<void(const QHostAddress& sender, RecordReader& in)>;

/// Hands every datagram that the bound socket gets from now on to `handle`.
void listen(QUdpSocket& socket, const DatagramHandler& handle);
