#pragma once

/// The stamp that heads a lesson file, every page record and every object record.
constexpr int fileVersion()
{
    return 20160726;
}

constexpr bool isFileVersion(int value)
{
    return value == fileVersion();
}
