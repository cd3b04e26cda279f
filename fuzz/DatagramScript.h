#pragma once

#include <QByteArray>

#include <vector>

/// A fuzz input for a datagram handler, read as a series of datagrams: each is a byte that says
/// whether the board's peer sent it (even) or a stranger (odd), a big-endian 16-bit length and
/// the datagram. A length past the end takes what is left.
struct ScriptedDatagram
{
    bool fromPeer = true;
    QByteArray bytes;
};

std::vector<ScriptedDatagram> datagramsIn(const QByteArray& input);

/// The inverse, for seeds.
QByteArray scriptOf(const std::vector<ScriptedDatagram>& datagrams);
