#pragma once

#include <QStringList>

class QUrl;

namespace platform {

/// Opens a file or folder in the program that the desktop has for it. False when it is missing.
bool openPath(const QString& path);

/// Whether the desktop might run or install the file if it were asked to open it.
bool isProgram(const QString& path);

/// Opens an address in the program that the desktop has for it.
bool openUrl(const QUrl& url);

/// Starts a program that runs on by itself; no shell sees the arguments. A relative name is looked
/// for in the program folder, and a bare one then on PATH. A trailing ".exe" is dropped.
bool startProgram(const QString& program, const QStringList& arguments = {});

/// The file that startProgram would run; empty when there is none.
QString findProgram(const QString& program);

} // namespace platform
