#pragma once

#include "platform/office/Requests.h"

namespace platform {

class PrivateOffice;

/// Enters the requests behind OfficeConverter.
void addConversionRequests(RequestTable& requests, PrivateOffice& office);

} // namespace platform
