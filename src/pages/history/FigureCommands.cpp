/*
 * Stores, restores and inverts the move of a figure's vertex, and applies a fill colour to
 * figures, leaving other objects alone.
 */
#include "pages/history/FigureCommands.h"

CommandPtr MoveAnglePoint::inverse() const
{
    return std::make_shared<MoveAnglePoint>(m_object, m_index, m_newPoint, m_oldPoint);
}

void MoveAnglePoint::writeBody(RecordWriter& out) const
{
    // The new point goes before the old one, and readBody() must keep to that.
    out << m_index << m_newPoint << m_oldPoint << m_object->objectId();
}

void MoveAnglePoint::readBody(RecordReader& in, PageScene& page)
{
    in >> m_index >> m_newPoint >> m_oldPoint;
    in.require(m_index >= 0);
    // Null if the id is unknown or belongs to another kind of object.
    m_object = qobject_cast<FigureObject*>(readObjectId(in, page));
}

void FillColorProperty::set(BaseObject& object, const QColor& color)
{
    if (auto* figure = qobject_cast<FigureObject*>(&object))
        figure->setFillColor(color);
}
