#pragma once

#include "platform/OfficeProtocol.h"

#include <QJsonObject>

#include <functional>
#include <map>

namespace platform {

/// What the program can be asked, by name. A handler turns arguments into a result, or throws.
using RequestTable = std::map<QString, std::function<QJsonObject(const QJsonObject&)>>;

/// Thrown by a handler to answer with that status; a UNO exception answers Failed.
struct RequestFailure
{
    OfficeStatus status;
};

} // namespace platform
