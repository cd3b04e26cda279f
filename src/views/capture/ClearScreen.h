#pragma once

class GraphicsView;

/// Returns when what has just been hidden has left the screen, and our windows are repainted.
void letScreenSettle();

/// Has the board hidden, and returns when the windows that it has covered are repainted. The caller
/// asks for it back.
void uncoverDesktop(GraphicsView& view);
