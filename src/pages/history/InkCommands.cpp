#include "pages/history/InkCommands.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

void AddPointCommand::apply(bool add)
{
    if (add)
        m_object->addPoint(m_point);
    else
        m_object->rebuild();
}

CommandPtr AddPointCommand::inverse() const
{
    return std::make_shared<AddPointCommand>(m_object, m_point, !m_inverted);
}

void AddPointCommand::writeBody(RecordWriter& out) const
{
    out << m_point << m_inverted << m_object->objectId();
}

void AddPointCommand::readBody(RecordReader& in, PageScene& page)
{
    in >> m_point >> m_inverted;
    m_object = qobject_cast<CurveObject*>(readObjectId(in, page));
}

void EraserCommand::apply(bool erase)
{
    for (BaseObject* object : qAsConst(m_objects)) {
        if (!erases(object->objectType()))
            continue;
        if (erase)
            object->eraseAt(m_square);
        else
            object->restoreAt(m_square);
    }
}

void EraserCommand::writeBody(RecordWriter& out) const
{
    out << m_square << m_inverted;
    ListCommand::writeBody(out);
}

void EraserCommand::readBody(RecordReader& in, PageScene& page)
{
    in >> m_square >> m_inverted;
    ListCommand::readBody(in, page);
}

CommandPtr PointEraserCommand::inverse() const
{
    return std::make_shared<PointEraserCommand>(m_objects, m_square, !m_inverted);
}

CommandPtr ImageEraserCommand::inverse() const
{
    return std::make_shared<ImageEraserCommand>(m_objects, m_square, !m_inverted);
}
