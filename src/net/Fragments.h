#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

enum class PacketPart { Whole = 1, First = 2, Middle = 3, Last = 4 };

/// A picture or a record, or as much of it as goes into one datagram.
struct Fragment
{
    PacketPart part{};
    int value = 0; ///< the total length in a first fragment, the offset in a later one
    QByteArray data;
};

std::vector<Fragment> fragmentsOf(const QByteArray& whole);

/// Puts fragments back together. When one is missing or out of order, the whole is lost.
class Reassembler
{
public:
    explicit Reassembler(int maxTotal) : m_maxTotal(maxTotal) {}

    /// The whole, when this fragment completes it.
    std::optional<QByteArray> add(const Fragment& fragment);

private:
    void restart(int total);
    void append(const QByteArray& data);

    int m_maxTotal;
    int m_total = 0; ///< 0 while no fragments are expected
    int m_offset = 0;
    QByteArray m_buffer;
};
