#pragma once

#include "platform/office/Requests.h"

namespace platform {

class PrivateOffice;

/// Enters the requests behind SlideShow.h.
void addShowRequests(RequestTable& requests, PrivateOffice& office);

} // namespace platform
