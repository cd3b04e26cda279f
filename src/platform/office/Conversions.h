#pragma once

#include "platform/office/Requests.h"

namespace platform {

class PrivateOffice;

/// Enters the requests behind OfficeConversions.h.
void addConversionRequests(RequestTable& requests, PrivateOffice& office);

} // namespace platform
