#include "foundation/Ids.h"

#include <QRandomGenerator>

#include <algorithm>
#include <limits>
#include <vector>

namespace {
/// The ids taken, in a table of open addressing: a long lesson takes tens of thousands, and a
/// hash of nodes would spend several times the room of the ids on each.
class TakenIds
{
public:
    bool contains(int id) const
    {
        if (id == kFree)
            return m_freeTaken;
        for (size_t at = slotOf(id);; at = (at + 1) & mask()) {
            if (m_slots[at] == id)
                return true;
            if (m_slots[at] == kFree)
                return false;
        }
    }

    void insert(int id)
    {
        if (id == kFree) {
            m_freeTaken = true;
            return;
        }
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        if (place(id))
            ++m_count;
    }

private:
    static constexpr int kFree = 0;

    size_t mask() const { return m_slots.size() - 1; }

    size_t slotOf(int id) const
    {
        // Fibonacci hashing, which takes the top bits of the product, spreads ids that count up
        // as well as random ones.
        constexpr quint32 kGolden = 2654435769U;
        return size_t((quint32(id) * kGolden) >> (32 - m_bits));
    }

    /// False if it was there.
    bool place(int id)
    {
        for (size_t at = slotOf(id);; at = (at + 1) & mask()) {
            if (m_slots[at] == id)
                return false;
            if (m_slots[at] == kFree) {
                m_slots[at] = id;
                return true;
            }
        }
    }

    void grow()
    {
        ++m_bits;
        std::vector<int> old(size_t(1) << m_bits, kFree);
        old.swap(m_slots);
        for (int id : old) {
            if (id != kFree)
                place(id);
        }
    }

    int m_bits = 6;
    std::vector<int> m_slots = std::vector<int>(size_t(1) << m_bits, kFree);
    size_t m_count = 0;
    bool m_freeTaken = false;
};

TakenIds& usedIds()
{
    static TakenIds ids;
    return ids;
}

int nextCounted = 0;
} // namespace

int newObjectId()
{
    if (nextCounted > 0) {
        registerId(nextCounted);
        return nextCounted++;
    }
    // Random, not counted: the other boards of a classroom issue ids too.
    int id = 0;
    do {
        id = QRandomGenerator::global()->bounded(1, std::numeric_limits<int>::max());
    } while (isRegisteredId(id));
    registerId(id);
    return id;
}

void countIdsFrom(int first)
{
    nextCounted = std::max(first, 0);
}

void registerId(int id)
{
    usedIds().insert(id);
}

bool isRegisteredId(int id)
{
    return usedIds().contains(id);
}
