#include "pages/tools/BaseTool.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

BaseTool::BaseTool(ToolType type) : QGraphicsWidget(nullptr, Qt::FramelessWindowHint), m_type(type)
{
}

void BaseTool::save(RecordWriter& out) const
{
    out << m_type << m_shapePath << transform();
}

void BaseTool::load(RecordReader& in)
{
    in.require(in.read<ToolType>() == m_type);
    in >> m_shapePath;
    setTransform(in.read<QTransform>());
}
