#pragma once

#include "foundation/ActionId.h"
#include "pages/tools/BaseTool.h"

#include <memory>
#include <vector>

/// The row of the More panel's tools in which a tool's button sits; the tools lead their row.
enum class ToolShelf { Covers, Instruments };

/// How a teacher places a tool, and the class that a record of its type is read into.
struct ToolKind
{
    ToolType type;
    ActionId id;
    const char* text; ///< its command's name in English, which the language files may translate
    // The More panel's button.
    const char* name;
    const char* caption;
    const char* icon;
    ToolShelf shelf;
    std::unique_ptr<BaseTool> (*create)();
};

/// Every tool that a teacher can place, in the order of their buttons.
const std::vector<ToolKind>& toolKinds();

/// A new tool of that type; null when the type names no class.
std::unique_ptr<BaseTool> createTool(ToolType type);

/// Writes the tool's type, then its record.
void writeTool(RecordWriter& out, const BaseTool& tool);

/// Null when the record is damaged or of an unknown type; the stream has then failed.
std::unique_ptr<BaseTool> readTool(RecordReader& in);
