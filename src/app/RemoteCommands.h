#pragma once

#include "pages/ToolMode.h"

#include <QtGlobal>

class QColor;
class WhiteBoard;

/// What the keys on the touch frame, a remote control and Shift with a letter do to the board.
class RemoteCommands
{
public:
    explicit RemoteCommands(WhiteBoard& window) : m_window(window) {}

    /// A key on the edge of the touch frame, from 1 to 16.
    void hotKey(int keyID);
    /// A remote control's command. Shift+B is command 1, Shift+C command 2, and so on.
    void shortcut(qint64 command);

private:
    void takeColoredPencil(const QColor& color);
    void takePencilOfWidth(int width);
    void takeEraserForAMoment();
    void minimizeOrMaximize();

    WhiteBoard& m_window;
    ToolMode m_savedToolMode = ToolMode::Pencil;
    bool m_minimized = false;
};
