#pragma once

#include <QTest>

/// Runs the event loop until `condition` holds; false when it never did. The limit is generous,
/// since only a failing test waits for it.
template <typename Condition>
[[nodiscard]] bool waitFor(Condition condition, int limitMs = 30'000)
{
    // Qt may ask once more after a success, and a condition may well consume what it waited for.
    bool held = false;
    return QTest::qWaitFor([&] { return held = held || condition(); }, limitMs);
}
