#pragma once

#include "foundation/ActionId.h"

#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

/// Turns action ids into calls. Whoever does a job enters its commands here.
class CommandTable
{
public:
    using Handler = std::function<void()>;

    void add(ActionId id, Handler handler);
    void add(std::initializer_list<ActionId> ids, const Handler& handler);

    bool contains(ActionId id) const { return m_handlers.count(id) > 0; }
    /// Every id that was entered, in ascending order.
    std::vector<ActionId> ids() const;

    /// An id that nobody entered does nothing.
    void run(ActionId id) const;

private:
    std::unordered_map<ActionId, Handler> m_handlers;
};
