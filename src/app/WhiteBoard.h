#pragma once

#include "foundation/CommandTable.h"

#include <QMainWindow>

class GraphicsView;

/// The main window. It joins the board to what surrounds it, runs the commands that concern the
/// window, and passes every command on to the board.
class WhiteBoard : public QMainWindow
{
    Q_OBJECT

public:
    /// Goes full screen just after it is shown, and then opens `lessonPath` if that names a lesson.
    explicit WhiteBoard(const QString& lessonPath = {});

    GraphicsView* graphicsView() const { return m_view; }

    void actionClicked(ActionId id);

    void enterFullScreenMode();
    void enterEditMode();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createView();
    void addWindowCommands();
    void uiTimeout(const QString& lessonPath);
    void setBoardVisible(bool visible);
    void shutDown();

    CommandTable m_commands;
    GraphicsView* m_view = nullptr;
};
