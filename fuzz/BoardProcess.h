#pragma once

#include <QByteArray>
#include <QString>

/// Sets up the process as the board would be, once, before the first input: an offscreen
/// application, folders of its own, and a network of its own where the system allows one, so
/// that the datagrams that a handler sends back stay inside it.
void startBoardProcess();

/// Writes the bytes into a scratch file of the process, for readers that take a path.
QString scratchFileWith(const QByteArray& bytes, const QString& name);

/// Removes what the last input left in the temp folder: files that records carry are unpacked
/// there, and millions of inputs would fill the disk.
void clearScratch();
