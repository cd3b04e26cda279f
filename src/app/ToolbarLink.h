#pragma once

class GraphicsView;
class MainToolbar;

/// Takes the tool bar's values to the board, and keeps the bar up to date with the board.
void linkToolbar(MainToolbar* toolbar, GraphicsView* view);
