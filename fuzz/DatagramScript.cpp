/*
 * Turns fuzz input into datagrams and back with one three-byte header, so that a list written by
 * scriptOf reads back unchanged while each datagram stays within 65535 bytes.
 */
#include "DatagramScript.h"

namespace {
constexpr int kHeaderSize = 3;
}

std::vector<ScriptedDatagram> datagramsIn(const QByteArray& input)
{
    std::vector<ScriptedDatagram> datagrams;
    for (int at = 0; at + kHeaderSize <= input.size();) {
        const auto byte = [&](int i) { return quint8(input[at + i]); };
        const bool fromPeer = byte(0) % 2 == 0;
        const int length = byte(1) << 8 | byte(2);
        at += kHeaderSize;
        // mid() stops at the end of the input: 01 00 05 41 42 gives one stranger's datagram of two
        // bytes, and at, now 8, ends the loop. One or two bytes left over are too few for a header
        // and are dropped.
        datagrams.push_back({fromPeer, input.mid(at, length)});
        at += length;
    }
    return datagrams;
}

QByteArray scriptOf(const std::vector<ScriptedDatagram>& datagrams)
{
    QByteArray script;
    for (const ScriptedDatagram& datagram : datagrams) {
        const int length = datagram.bytes.size();
        script += char(datagram.fromPeer ? 0 : 1);
        script += char(length >> 8 & 0xff);
        script += char(length & 0xff);
        script += datagram.bytes;
    }
    return script;
}
