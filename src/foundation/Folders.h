#pragma once

#include <QString>

/// The program folder, without a trailing slash.
QString appDir();

/// The settings file.
QString configPath();
void setConfigPath(const QString& path);

/// The working folder for temporary files, ending in a slash.
QString tempPath();
/// Also makes the folder.
void setTempPath(const QString& path);
