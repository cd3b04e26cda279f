/*
 * Uses the stroke's picture as the pen's brush; without a picture the brush is empty and leaves no
 * ink.
 */
#include "elements/strokes/TextureCurve.h"

#include <QPen>

TextureCurve::TextureCurve(QGraphicsItem* parent) : PictureCurve(ObjectType::TextureCurve, parent)
{
    m_penWidth = 5;
}

QPen TextureCurve::pen() const
{
    QPen pen = roundPen();
    pen.setBrush(m_picture.isNull() ? QBrush() : QBrush(m_picture.image()));
    return pen;
}
