/*
 * Keeps one table of the tools that can be placed and makes tools from it, both for a button and
 * for a record. Writing puts the type before the tool's own data, because reading needs the type
 * to choose the class that loads the rest. A new kind of tool needs a row in the table, or its
 * records can't be read back.
 */
#include "pages/tools/ToolFactory.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/tools/Compasses.h"
#include "pages/tools/CurtainTool.h"
#include "pages/tools/Protractor.h"
#include "pages/tools/Ruler.h"
#include "pages/tools/SearchLight.h"
#include "pages/tools/Triangles.h"

namespace {
// Gives each class a plain function of the same signature, which the table can hold as a pointer.
template <typename Tool>
std::unique_ptr<BaseTool> make()
{
    return std::make_unique<Tool>();
}
} // namespace

const std::vector<ToolKind>& toolKinds()
{
    // Built on the first call and kept until the program ends, so references to it stay valid.
    static const std::vector<ToolKind> kinds = {
        {ToolType::SearchLight, ActionId::SearchLight, "Spotlight", "toolButton_searchlight",
         "探照灯", "69.png", ToolShelf::Covers, make<SearchLight>},
        {ToolType::Curtain, ActionId::Curtain, "Curtain", "toolButton_curtain", "遮幕", "68.png",
         ToolShelf::Covers, make<CurtainTool>},
        {ToolType::Ruler, ActionId::Ruler, "Ruler", "toolButton_ruler", "直尺", "51.png",
         ToolShelf::Instruments, make<Ruler>},
        {ToolType::Protractor, ActionId::Protractor, "Protractor", "toolButton_protractor",
         "量角器", "50.png", ToolShelf::Instruments, make<Protractor>},
        {ToolType::Compasses, ActionId::Compasses, "Compasses", "toolButton_compass", "圆规",
         "48.png", ToolShelf::Instruments, make<Compasses>},
        {ToolType::Triangles, ActionId::Triangles, "Set Square", "toolButton_triangles", "三角板",
         "49.png", ToolShelf::Instruments, make<Triangles>},
    };
    return kinds;
}

std::unique_ptr<BaseTool> createTool(ToolType type)
{
    // A plain tool has no button; only a record makes one.
    if (type == ToolType::Base)
        return std::make_unique<BaseTool>();
    for (const ToolKind& kind : toolKinds()) {
        if (kind.type == type)
            return kind.create();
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
    // A tool that was only partly loaded is dropped here. The move is spelled out because a
    // conditional expression would otherwise copy the pointer, which can't be copied.
    return in.ok() ? std::move(tool) : nullptr;
}
