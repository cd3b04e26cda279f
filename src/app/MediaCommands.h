#pragma once

#include <QObject>

#include <memory>

class CommandTable;
class RecordToolBar;
class ScreenHold;

/// The main window's commands for the screen lock, the screen recorder and the video editor.
class MediaCommands : public QObject
{
public:
    explicit MediaCommands(QWidget& window);
    ~MediaCommands() override;

    void addCommands(CommandTable& commands);

    void screenHold();
    /// Ends the recorder bar, and with it the recorder program.
    void closeRecorder();

private:
    void recordScreen();

    QWidget& m_window;
    std::unique_ptr<ScreenHold> m_screenHold;
    RecordToolBar* m_recorderBar = nullptr;
};
