#pragma once

#include <QPointer>

class CameraWidget;
class ObjectStack;
class PageScene;
class QPointF;

/// Shows the document camera's window on a page. The window is only borrowed: it is taken off
/// again, never deleted.
class PageCamera
{
public:
    PageCamera(PageScene& page, ObjectStack& stack);
    ~PageCamera();
    Q_DISABLE_COPY_MOVE(PageCamera)

    /// Puts the window in its standard place, opens the camera and switches the page to selecting.
    void setCameraWidget(CameraWidget* widget);
    /// Also closes the camera.
    void removeCameraWidget();

    /// Whether the topmost item there is one of the window's buttons.
    bool isOnButton(const QPointF& pos) const;

private:
    PageScene& m_page;
    ObjectStack& m_stack;
    QPointer<CameraWidget> m_cameraWidget;
};
