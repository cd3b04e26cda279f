#include "foundation/Ids.h"

#include <QRandomGenerator>
#include <QSet>

#include <limits>

namespace {
QSet<int>& usedIds()
{
    static QSet<int> ids;
    return ids;
}
} // namespace

int newObjectId()
{
    // Random, not counted: the other boards of a classroom issue ids too.
    int id = 0;
    do {
        id = QRandomGenerator::global()->bounded(1, std::numeric_limits<int>::max());
    } while (isRegisteredId(id));
    registerId(id);
    return id;
}

void registerId(int id)
{
    usedIds().insert(id);
}

bool isRegisteredId(int id)
{
    return usedIds().contains(id);
}
