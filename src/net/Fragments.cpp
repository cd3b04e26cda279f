/*
 * Cuts a byte array into pieces for single datagrams and joins them again at the other end.
 * Reassembler holds one transfer at a time; a new first or whole fragment drops an unfinished one.
 */
#include "net/Fragments.h"

namespace {
constexpr int kMaxWholeSize = 49152;
constexpr int kFragmentSize = 49112;
} // namespace

// 100000 bytes give a first fragment of 49112, a middle one at offset 49112 and a last one at
// 98224 with 1776 bytes.
std::vector<Fragment> fragmentsOf(const QByteArray& whole)
{
    if (whole.size() <= kMaxWholeSize)
        return {{PacketPart::Whole, 0, whole}};
    std::vector<Fragment> fragments{{PacketPart::First, whole.size(), whole.left(kFragmentSize)}};
    for (int offset = kFragmentSize; offset < whole.size(); offset += kFragmentSize)
        fragments.push_back({PacketPart::Middle, offset, whole.mid(offset, kFragmentSize)});
    // Whatever exceeds kMaxWholeSize also exceeds kFragmentSize, so the loop has added a piece and
    // First isn't overwritten.
    fragments.back().part = PacketPart::Last;
    return fragments;
}

std::optional<QByteArray> Reassembler::add(const Fragment& fragment)
{
    std::optional<QByteArray> whole;
    switch (fragment.part) {
    case PacketPart::Whole:
        restart(0);
        whole = fragment.data;
        break;
    case PacketPart::First:
        // A total out of range becomes 0, for which append() keeps no data.
        restart(fragment.value > 0 && fragment.value <= m_maxTotal ? fragment.value : 0);
        append(fragment.data);
        break;
    case PacketPart::Middle:
        // Skips a repeat or a late piece. A gap shows at the end, when the length falls short of
        // m_total.
        if (fragment.value > m_offset) {
            m_offset = fragment.value;
            append(fragment.data);
        }
        break;
    case PacketPart::Last:
        append(fragment.data);
        if (m_total > 0 && m_buffer.size() == m_total)
            whole = m_buffer;
        restart(0);
        break;
    }
    return whole;
}

void Reassembler::restart(int total)
{
    m_total = total;
    m_offset = 0;
    m_buffer.clear();
}

void Reassembler::append(const QByteArray& data)
{
    if (data.size() > m_total - m_buffer.size())
        restart(0);
    else
        m_buffer += data;
}
