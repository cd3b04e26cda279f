#pragma once

#include "elements/strokes/PictureCurve.h"

/// A stroke of the texture pen: its ink is a tiled picture.
class TextureCurve : public PictureCurve
{
    Q_OBJECT

public:
    explicit TextureCurve(QGraphicsItem* parent = nullptr);

protected:
    QPen pen() const override;
};
