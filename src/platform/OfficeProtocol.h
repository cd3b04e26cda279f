#pragma once

// What OfficeSession and the program "tabulo-office" say to each other: one JSON object a line,
//   {"request": name, "arguments": {...}}  answered by  {"status": number, "result": {...}}.

namespace platform {

enum class OfficeStatus {
    Done = 0,
    /// LibreOffice is not installed, or would not start.
    Unavailable = 1,
    /// The document is damaged, locked by a password, or of another kind.
    Unreadable = 2,
    /// Anything else, a crash included.
    Failed = 3,
    TimedOut = 4,
    /// The teacher called it off.
    Cancelled = 5,
};

constexpr char kOfficeRequestKey[] = "request";
constexpr char kOfficeArgumentsKey[] = "arguments";
constexpr char kOfficeStatusKey[] = "status";
constexpr char kOfficeResultKey[] = "result";
/// In the result of a failed request: what LibreOffice said, if anything.
constexpr char kOfficeErrorKey[] = "error";

} // namespace platform
