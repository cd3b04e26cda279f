/*
 * Covers its parent with a child widget that gathers strokes from the mouse and from several
 * fingers at once. Mouse and touch events both end in beginStroke() and extendStroke(), which keep
 * simultaneous strokes apart by a map from pointer id to the stroke's index in m_ink. The strokes
 * are painted from m_ink until takeInk() hands them over and empties the pad.
 */
#include "views/entry/InkPad.h"

#include "foundation/Geometry.h"

#include <QPainter>
#include <QTouchEvent>

namespace {
constexpr int kMouse = -1; // beside the fingers' ids
constexpr double kPenWidth = 4;
constexpr QRgb kInkColor = 0x1e90ff; // shows on light and on dark pages
} // namespace

InkPad::InkPad(QWidget& parent) : QWidget(&parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::CrossCursor);
    resize(parent.size());
    parent.installEventFilter(this);
}

platform::Ink InkPad::takeInk()
{
    update();
    // The indices point into the ink that is leaving. A pointer that is still down draws nothing
    // more until it is pressed again.
    m_strokeOfPointer.clear();
    return std::exchange(m_ink, {});
}

bool InkPad::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        touch(*static_cast<QTouchEvent*>(event));
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Lifting one of two fingers arrives as an update, so lifted waits for the last finger.
        // Its final point is added first.
        touch(*static_cast<QTouchEvent*>(event));
        emit lifted();
        break;
    default:
        return QWidget::event(event);
    }
    // An accepted touch keeps sending its updates here, and Qt makes no mouse events of it, which
    // would draw the stroke a second time.
    event->accept();
    return true;
}

bool InkPad::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        resize(parentWidget()->size());
    // The parent still has to handle its own events.
    return false;
}

void InkPad::touch(const QTouchEvent& event)
{
    for (const QTouchEvent::TouchPoint& finger : event.touchPoints()) {
        if (finger.state() == Qt::TouchPointPressed)
            beginStroke(finger.id(), finger.pos());
        else if (finger.state() != Qt::TouchPointStationary)
            extendStroke(finger.id(), finger.pos());
    }
}

void InkPad::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        beginStroke(kMouse, event->localPos());
    else
        emit pressed();
}

void InkPad::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        extendStroke(kMouse, event->localPos());
}

void InkPad::mouseReleaseEvent(QMouseEvent* event)
{
    // The button just released is no longer among buttons(), so this holds when the last one goes
    // up.
    if (event->buttons() == Qt::NoButton)
        emit lifted();
}

void InkPad::beginStroke(int pointer, const QPointF& point)
{
    emit pressed();
    // The size before the append is the index of the new stroke: with two strokes present it is 2.
    m_strokeOfPointer.insert(pointer, m_ink.size());
    m_ink.append(QPolygonF() << point);
    extendStroke(pointer, point);
}

void InkPad::extendStroke(int pointer, const QPointF& point)
{
    if (!m_strokeOfPointer.contains(pointer))
        return;
    QPolygonF& stroke = m_ink[m_strokeOfPointer.value(pointer)];
    // This comes before the check for a repeated point, because beginStroke() passes the stroke's
    // own first point and needs the dot painted.
    update(grown(QRectF(stroke.last(), point).normalized(), kPenWidth).toAlignedRect());
    if (point != stroke.last())
        stroke.append(point);
}

void InkPad::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen({QColor(kInkColor), kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    for (const QPolygonF& stroke : qAsConst(m_ink)) {
        // A polyline of one point draws nothing, so a dot needs this. A stroke has its first point
        // from the start.
        painter.drawPoint(stroke.first());
        painter.drawPolyline(stroke);
    }
}
