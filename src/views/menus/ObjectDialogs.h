#pragma once

class CommandTable;
class GraphicsView;

/// The commands that give the selected objects a link or an animation, each through its dialog.
void addObjectDialogCommands(CommandTable& commands, GraphicsView& view);
