#pragma once

/// What an object's link leads to.
enum class LinkerType { None = 0, Web = 1, File = 2, Page = 3 };

/// What opens an object's link.
enum class LinkerTrigger { IconClick = 0, DoubleClick = 1 };
