#include "foundation/Ids.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {
QSet<int>& usedIds()
{
    static QSet<int> ids;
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
