#pragma once

#include <QByteArray>

/// What every fuzz target provides: the bytes go to one of the board's readers of outside input.
/// Returns whether the reader took them as sound; a reader that refused them has told its caller.
bool fuzzOne(const QByteArray& input);
