#include "pages/tools/ToolFactory.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

std::unique_ptr<BaseTool> createTool(ToolType type)
{
    switch (type) {
    case ToolType::Base:
        return std::make_unique<BaseTool>();
    default:
        return nullptr;
    }
}

void writeTool(RecordWriter& out, const BaseTool& tool)
{
    out << tool.toolType();
    tool.save(out);
}

std::unique_ptr<BaseTool> readTool(RecordReader& in)
{
    auto tool = createTool(in.read<ToolType>());
    if (!in.require(tool != nullptr))
        return nullptr;
    tool->load(in);
    return in.ok() ? std::move(tool) : nullptr;
}
