#pragma once

#include <QIcon>

/// The desktop's icon for that file.
QIcon fileIcon(const QString& path);

/// A swatch of the colour inside a black outline.
QIcon colorIcon(const QColor& color, int width, int height);
