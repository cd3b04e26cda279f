#pragma once

#include "elements/TwoFingerGesture.h"

#include <QGraphicsWidget>

#include <memory>

class CameraThread;
class GraphicsButton;

/// The live picture of the document camera, as a window on a page. The mouse moves and resizes it,
/// and two fingers also turn it; none of that is an edit of the page.
class CameraWidget : public QGraphicsWidget
{
    Q_OBJECT

public:
    CameraWidget();
    ~CameraWidget() override;

    /// Without a camera the window stays empty.
    void openCamera();
    /// The window keeps its last frame.
    void closeCamera();
    bool isCameraOpen() const { return m_thread != nullptr; }

    void handleTouchPoints(const QList<QTouchEvent::TouchPoint>& points);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

signals:
    void cameraClose();
    /// Null before the first frame.
    void imageCaptured(const QImage& image);

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void cameraUpdate();

    QPixmap m_frame;
    std::unique_ptr<CameraThread> m_thread;
    GraphicsButton* m_imageButton;
    GraphicsButton* m_closeButton;

    TwoFingerGesture m_gesture;
    QPointF m_pressPos;
    QSizeF m_sizeAtPress;
    bool m_isResizing = false;
};
