#pragma once

#include "platform/office/Requests.h"

namespace platform {

/// Enters the request behind OpenDocuments.h, which works on the LibreOffice that the user runs.
void addUsersOfficeRequests(RequestTable& requests);

} // namespace platform
