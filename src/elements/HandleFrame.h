#pragma once

#include "elements/HandlePress.h"
#include "elements/TwoFingerGesture.h"

#include <QRectF>

#include <memory>
#include <optional>

class BaseObject;
class QGraphicsSceneMouseEvent;
class QPainter;
class QPainterPath;

/// The frame of a selected object: where its handles and icons lie, which of them a point hits,
/// how a press on them goes on until its release, what two fingers on the object do, and how the
/// frame is drawn. The object answers each drag and release, and turns the fingers' steps into its
/// own.
///
/// The places below are the usual ones around the object's rectangle; a class that lays out its
/// handles otherwise overrides the object's rectangles, which the frame asks for.
class HandleFrame
{
public:
    /// The size of the handles as drawn, and as a press hits them, in pixels on the screen.
    static constexpr int kDrawnSize = 20;
    static constexpr int kTouchedSize = 24;

    explicit HandleFrame(BaseObject& object);
    ~HandleFrame();
    HandleFrame(const HandleFrame&) = delete;
    HandleFrame& operator=(const HandleFrame&) = delete;

    /// The side of a handle of `size` pixels in the object's coordinates.
    int side(int size) const;
    QRectF rotateSquare(int size) const;
    QRectF scaleSquare(int size) const;
    QRectF menuSquare(int size) const;
    QRectF linkerSquare(int size) const;
    QRectF lockSquare(int size) const;
    /// The rectangle with the menu, rotate and scale handles.
    QPainterPath path(int size) const;
    /// The rectangle with room for the handles around it.
    QRectF bounds() const;

    HandleCode hit(const QPointF& point) const;
    bool isOnLinkIcon(const QPointF& point) const;

    void press(const QGraphicsSceneMouseEvent& event);
    void move(const QGraphicsSceneMouseEvent& event);
    /// Ends the press. True if it was a click that should do nothing but select the object.
    bool release(const QGraphicsSceneMouseEvent& event);

    /// Takes the points of every touch event.
    TwoFingerGesture::Step follow(const QList<QTouchEvent::TouchPoint>& points);

    /// The dashed rectangle, the handles and the icons.
    void paint(QPainter& painter) const;
    /// The menu or lock icon, and the link icon.
    void paintIcons(QPainter& painter) const;

private:
    /// What a press or two fingers on the object go on with. A page holds many objects and few
    /// of them are held, so it is made only then.
    struct Hold
    {
        std::optional<HandlePress> press;
        TwoFingerGesture gesture;
    };

    Hold& hold();
    void letGoIfIdle();

    BaseObject& m_object;
    std::unique_ptr<Hold> m_hold;
};
