#pragma once

#include "pages/history/Command.h"

#include <QStringList>

/// A blank command of the class that a stored log calls `name`; null when there is none.
CommandPtr createCommand(const QString& name);

/// Every name that createCommand() knows.
QStringList commandNames();
