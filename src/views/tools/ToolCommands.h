#pragma once

#include <QObject>

#include <memory>

class CameraWidget;
class CommandTable;
class GraphicsView;

/// The commands that lay a teaching tool or the document camera's window on the current page.
class ToolCommands : public QObject
{
public:
    explicit ToolCommands(GraphicsView& view);
    ~ToolCommands() override;

    void addCommands(CommandTable& commands);

private:
    void showCamera();
    void cameraClose();
    void imageCaptued(const QImage& image);

    GraphicsView& m_view;
    std::unique_ptr<CameraWidget> m_camera; ///< made on first use
};
