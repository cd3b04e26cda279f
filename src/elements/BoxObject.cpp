#include "elements/BoxObject.h"

#include "foundation/Geometry.h"

void BoxObject::setRect(const QRectF& rect)
{
    BaseObject::setRect(rect);
    m_outlinePath = QPainterPath();
    m_outlinePath.addRect(m_rect);
}

QPainterPath BoxObject::shape() const
{
    return isSelected() ? handlePath() : m_outlinePath;
}

QRectF BoxObject::contentBounds() const
{
    // Room for a frame's pen, and for content that is drawn on whole units.
    return grown(m_rect, 2);
}
