/*
 * Draws a scaled part of the still desktop inside a lens with a green frame. A press decides what
 * kind of drag begins, moves change the lens by the step since the last event, and painting
 * derives everything from the lens and the ratio. The tool bar hangs below the frame and is placed
 * anew whenever the lens changes. The close button only emits a signal.
 */
#include "media/Magnifier.h"

#include "foundation/Desktop.h"
#include "foundation/widgets/ToolbarEx.h"
#include "platform/DesktopPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kIconSize = 24;
constexpr int kStartSize = 300;
constexpr int kMinSize = 50;
constexpr int kFrameWidth = 15;
constexpr double kRatioStep = 0.25;
constexpr double kMaxRatio = 3;
} // namespace

Magnifier::Magnifier(QWidget* parent)
    : DesktopWindow(parent,
                    {{ActionId::ZoomOut, "Zoom Out", ":/UI/editIcon/zoomout.png"},
                     {ActionId::ZoomIn, "Zoom In", ":/UI/editIcon/zoomin.png"},
                     {ActionId::CloseMagnifier, "Close", ":/UI/editIcon/close.png"}},
                    kIconSize),
      m_lens((width() - kStartSize) / 2, (height() - kStartSize) / 2, kStartSize, kStartSize)
{
    setAttribute(Qt::WA_TranslucentBackground, platform::hasSeeThroughFullScreen());
    placeToolbar();
}

void Magnifier::actionClicked(QAction* action)
{
    const ActionId id = ToolbarEx::idOf(action);
    if (id == ActionId::CloseMagnifier)
        emit magnifierClose();
    else
        zoom(id == ActionId::ZoomOut ? kRatioStep : -kRatioStep);
}

void Magnifier::mousePressEvent(QMouseEvent* event)
{
    m_lastPoint = event->pos();
    m_drag = dragAt(m_lastPoint);
}

void Magnifier::mouseMoveEvent(QMouseEvent* event)
{
    // The exchange stores the new point and yields the old one: from (100, 50) to (110, 50) the
    // step is (10, 0).
    const QPoint step = event->pos() - std::exchange(m_lastPoint, event->pos());
    // The most the lens may shrink. At a width of 300 this is 250, so dragging the left edge 400
    // to the right moves it by 250 and leaves kMinSize.
    const int spareWidth = m_lens.width() - kMinSize;
    const int spareHeight = m_lens.height() - kMinSize;
    // Marks the old place for repainting; the same call below marks the new one. Without this one,
    // parts of the old frame would stay behind.
    update(frame());
    switch (m_drag) {
    case Drag::None:
        break;
    case Drag::Left:
        m_lens.adjust(qMin(step.x(), spareWidth), 0, 0, 0);
        break;
    case Drag::Top:
        m_lens.adjust(0, qMin(step.y(), spareHeight), 0, 0);
        break;
    case Drag::Right:
        m_lens.adjust(0, 0, qMax(step.x(), -spareWidth), 0);
        break;
    case Drag::Bottom:
        m_lens.adjust(0, 0, 0, qMax(step.y(), -spareHeight));
        break;
    case Drag::Move:
        m_lens.translate(step);
        break;
    }
    placeToolbar();
    update(frame());
}

void Magnifier::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Without a compositor a see-through window is black, so the still picture stands in.
    if (!testAttribute(Qt::WA_TranslucentBackground))
        painter.drawPixmap(-origin(), desktop());
    painter.fillRect(frame(), Qt::green);

    const QRectF target = m_lens & rect();
    if (target.isEmpty())
        return;
    // A ratio of 0.5 takes 150 by 150 for a lens of 300 by 300 and so shows it at double size.
    QRectF source(QPointF(), target.size() * m_ratio);
    source.moveCenter(target.center() + origin());
    // A source that sticks out at the left or top is slid back instead of cut, which keeps its
    // size and thus the scale.
    source.moveTo(qMax(0.0, source.x()), qMax(0.0, source.y()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, desktop(), pixelsOf(desktop(), source) & QRectF(desktop().rect()));
}

QRect Magnifier::frame() const
{
    return m_lens.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
}

Magnifier::Drag Magnifier::dragAt(QPoint point) const
{
    // Both the inside of the lens and everything beyond the frame move it; only the frame itself
    // resizes.
    if (!frame().contains(point) || m_lens.contains(point))
        return Drag::Move;
    // The sides are tested before top and bottom, so the frame's corners count as left or right.
    if (point.x() < m_lens.left())
        return Drag::Left;
    if (point.x() > m_lens.right())
        return Drag::Right;
    return point.y() < m_lens.top() ? Drag::Top : Drag::Bottom;
}

void Magnifier::zoom(double ratioChange)
{
    // From 1, three steps in reach the lower bound of 0.25, which is fourfold size.
    m_ratio = qBound(kRatioStep, m_ratio + ratioChange, kMaxRatio);
    update(m_lens);
}

void Magnifier::placeToolbar()
{
    // bottomRight() is the last point inside the frame. With it at x 814 and a bar 72 wide, the
    // bar starts at 743 and ends flush at 814, one row below.
    toolbar().move(frame().bottomRight() + QPoint(1 - toolbar().width(), 1));
}
