#pragma once

#include <QLineF>

/// The part of an object that a press landed on.
enum class HandleCode {
    None = 0,
    Rotate = 2,
    Body = 3,
    Menu = 4,
    Scale = 5,
    LinkIcon = 6,
    LockIcon = 7,
    Own = 100, ///< the first of the handles that a class adds
};

constexpr HandleCode ownHandle(int index)
{
    return HandleCode(int(HandleCode::Own) + index);
}

/// A press of the left button on an object, until its release.
struct HandlePress
{
    HandleCode code = HandleCode::None;
    QPointF scenePoint;
    bool dragged = false; ///< an earlier move of this press has been acted on

    bool isOnOwnHandle() const { return code >= HandleCode::Own; }
    int ownIndex() const { return int(code) - int(HandleCode::Own); }

    bool isClick(const QPointF& releasePoint) const
    {
        constexpr double kClickRadius = 10;
        return QLineF(scenePoint, releasePoint).length() < kClickRadius;
    }
};
