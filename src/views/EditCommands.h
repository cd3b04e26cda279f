#pragma once

class CommandTable;
class Lesson;

/// Enters the commands that edit, replay and animate the lesson's current page.
void addEditCommands(CommandTable& commands, Lesson& lesson);
