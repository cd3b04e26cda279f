#pragma once

#include "pages/history/Command.h"

/// A blank command of the class that a stored log calls `name`; null when there is none.
CommandPtr createCommand(const QString& name);
