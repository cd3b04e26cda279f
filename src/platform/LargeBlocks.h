#pragma once

namespace platform {

/// Has each block of memory of 4 MiB or more, such as a picture of the screen, mapped apart, so
/// that it goes back to the system when it is freed. Called first thing in `main`.
///
/// By default the C library raises that limit to the largest block freed so far, and then takes
/// blocks that size from its heap: once small ones have come to lie beside such a block there, its
/// room stays held after it is freed, and the next one takes as much again.
void mapLargeBlocksApart();

} // namespace platform
