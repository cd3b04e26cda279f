#pragma once

#include "foundation/ActionId.h"

#include <vector>

class Lesson;

struct ActionState
{
    ActionId id;
    bool enabled;
};

/// Which of the edit and page commands make sense for the current page and its selection.
std::vector<ActionState> actionStates(const Lesson& lesson);
