#pragma once

#include <QColor>

#include <optional>

class QWidget;

/// Runs the colour dialog above the board. Nothing comes back when it is cancelled.
std::optional<QColor> askColor(QWidget* parent, const QColor& initial = Qt::white);
