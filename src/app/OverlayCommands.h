#pragma once

#include <QObject>

#include <functional>

class CommandTable;
class QDialog;
class WhiteBoard;

/// The commands that put another surface in the board's place: the lecture over a slide show, the
/// annotation of the desktop, and the split screen.
class OverlayCommands : public QObject
{
public:
    explicit OverlayCommands(WhiteBoard& window);

    void addCommands(CommandTable& commands);

    void openPptLecture(const QString& path);

private:
    void askForLecture();
    void openTransparentAnnotation();
    void openSplitScreen();
    void runInPlaceOfBoard(QDialog& surface, const std::function<bool()>& open);

    WhiteBoard& m_window;
    bool m_running = false;
};
