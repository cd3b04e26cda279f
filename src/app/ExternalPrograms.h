#pragma once

class CommandTable;

/// The commands that open the manual or start another program from the program folder. One that
/// isn't installed does nothing.
void addExternalProgramCommands(CommandTable& commands);
