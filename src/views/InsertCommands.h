#pragma once

class CommandTable;
class GraphicsView;
class QString;

/// Enters the commands that put a picture, a player, a web page or a model on the current page.
void addInsertCommands(CommandTable& commands, GraphicsView& view);

/// Puts a picture file in the middle of the current page, at its own size, and takes up the select
/// tool. A file that can't be read is reported instead.
void insertImage(GraphicsView& view, const QString& path);
