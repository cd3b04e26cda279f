#include "pages/tools/ToolFactory.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/tools/Compasses.h"
#include "pages/tools/CurtainTool.h"
#include "pages/tools/Protractor.h"
#include "pages/tools/Ruler.h"
#include "pages/tools/SearchLight.h"
#include "pages/tools/Triangles.h"

std::unique_ptr<BaseTool> createTool(ToolType type)
{
    switch (type) {
    case ToolType::Base:
        return std::make_unique<BaseTool>();
    case ToolType::Curtain:
        return std::make_unique<CurtainTool>();
    case ToolType::SearchLight:
        return std::make_unique<SearchLight>();
    case ToolType::Ruler:
        return std::make_unique<Ruler>();
    case ToolType::Protractor:
        return std::make_unique<Protractor>();
    case ToolType::Compasses:
        return std::make_unique<Compasses>();
    case ToolType::Triangles:
        return std::make_unique<Triangles>();
    }
    return nullptr;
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
