/*
 * Keeps one handler for each action id in a hash map and calls it on request.
 */
#include "foundation/CommandTable.h"

#include <algorithm>

void CommandTable::add(ActionId id, Handler handler)
{
    Q_ASSERT(!contains(id));
    // Where the assertion is compiled out, emplace() keeps the first handler of a duplicate id and
    // drops the new one.
    m_handlers.emplace(id, std::move(handler));
}

void CommandTable::add(std::initializer_list<ActionId> ids, const Handler& handler)
{
    for (ActionId id : ids)
        add(id, handler);
}

void CommandTable::run(ActionId id) const
{
    if (const auto entry = m_handlers.find(id); entry != m_handlers.end())
        entry->second();
}

std::vector<ActionId> CommandTable::ids() const
{
    std::vector<ActionId> entered;
    entered.reserve(m_handlers.size());
    for (const auto& entry : m_handlers)
        entered.push_back(entry.first);
    // The hash map has no useful order, so the ids are sorted here.
    std::sort(entered.begin(), entered.end());
    return entered;
}
