#include "pages/history/GeometryCommands.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

void SetRectCommand::writeBody(RecordWriter& out) const
{
    out << m_newRect << m_oldRect << m_object->objectId();
}

void SetRectCommand::readBody(RecordReader& in, PageScene& page)
{
    in >> m_newRect >> m_oldRect;
    m_object = readObjectId(in, page);
}

template <typename Amount>
void TransformCommand<Amount>::writeBody(RecordWriter& out) const
{
    std::apply([&out](const auto&... field) { (out << ... << field); }, Amount(m_amount).fields());
    ListCommand::writeBody(out);
}

template <typename Amount>
void TransformCommand<Amount>::readBody(RecordReader& in, PageScene& page)
{
    std::apply([&in](auto&... field) { (in >> ... >> field); }, m_amount.fields());
    ListCommand::readBody(in, page);
}

template class TransformCommand<Move>;
template class TransformCommand<Scale>;
template class TransformCommand<ScaleAt>;
template class TransformCommand<Rotate>;
template class TransformCommand<RotateAt>;
