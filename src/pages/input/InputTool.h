#pragma once

#include <QRectF>

class PageScene;
class QPainter;

/// The mouse or one finger, in scene coordinates.
struct Pointer
{
    static constexpr int kMouseId = -1;

    int id = kMouseId;
    QPointF pos;
    QSizeF contact; ///< empty unless the touch frame measures it

    bool isMouse() const { return id == kMouseId; }
};

/// What a family of tool modes does with a pointer.
class InputTool
{
public:
    virtual ~InputTool() = default;

    /// False leaves this press, and all up to its release, to the items under the pointer.
    virtual bool press(const Pointer& pointer) = 0;
    virtual void move(const Pointer& pointer) = 0;
    virtual void release(const Pointer& pointer) = 0;

    /// Ends what is under way where it stands, as no release will come. Does nothing when idle.
    virtual void finish() = 0;

    /// Draws what shows above the page while the tool is at work.
    virtual void paint(QPainter&, const QRectF& /*exposed*/) const {}
};
