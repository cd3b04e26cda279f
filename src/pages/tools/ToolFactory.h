#pragma once

#include "pages/tools/BaseTool.h"

#include <memory>

/// A new tool of that type; null when the type names no class.
std::unique_ptr<BaseTool> createTool(ToolType type);

/// Writes the tool's type, then its record.
void writeTool(RecordWriter& out, const BaseTool& tool);

/// Null when the record is damaged or of an unknown type; the stream has then failed.
std::unique_ptr<BaseTool> readTool(RecordReader& in);
