#pragma once

/// Starts the one clock that stamps logged commands, stroke points and touch gestures.
void startClock();

/// Milliseconds since startClock(), which is called if nobody has yet. Never negative.
int elapsedMs();

/// From now on elapsedMs() answers `ms`, so that stamped records can be compared byte for byte;
/// a negative `ms` lets the clock run again.
void holdClock(int ms);

/// Sleeps for more than `ms` milliseconds. No events are processed meanwhile.
void waitMs(int ms);
