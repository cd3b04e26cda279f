/*
 * Lets the user cut a piece out of the still desktop picture. A press on the tool bar starts
 * dragging it; a press elsewhere starts an outline, which moves extend and the release hands over
 * by signal. The outline is kept in screen coordinates, so origin() is added to mouse points and
 * taken off again for painting. The full-screen button needs no outline.
 */
#include "media/Capturer.h"

#include "foundation/Desktop.h"
#include "foundation/widgets/ToolbarEx.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kIconSize = 32;
constexpr int kToolbarMargin = 5;
constexpr QColor kVeil(0, 0, 0, 20);
} // namespace

Capturer::Capturer(QWidget* parent)
    : DesktopWindow(
        parent,
        {{ActionId::CaptureRectangle, "Rectangle Capture", ":/UI/Icon/capture_rectangle.png"},
         {ActionId::CaptureFullScreen, "Full Screen Capture", ":/UI/Icon/capture_screen.png"},
         {ActionId::CaptureFreeHand, "Custom Capture", ":/UI/Icon/capture_custom.png"}},
        kIconSize)
{
    ToolbarEx& bar = toolbar();
    bar.setWindowTitle("capture");
    // A plate of its own: the icons' dark lines would vanish on a dark slide or desktop.
    bar.setStyleSheet(
        "QToolBar{background: rgb(244, 248, 251); border: 1px solid rgb(53, 80, 95);}");
    bar.ensurePolished(); // which resets the margin
    bar.layout()->setMargin(kToolbarMargin);
    bar.adjustSize();
    bar.move((width() - bar.width()) / 2, (height() - bar.height()) / 3);
}

void Capturer::actionClicked(QAction* action)
{
    const ActionId id = ToolbarEx::idOf(action);
    // The mode holds for the outlines drawn after this; any button but the free-hand one switches
    // back to rectangles.
    m_freeHand = id == ActionId::CaptureFreeHand;
    if (id == ActionId::CaptureFullScreen) {
        const QPixmap picture = atInterfaceSize(desktop());
        emit insertImage(picture, picture.rect());
        close();
    }
}

void Capturer::mousePressEvent(QMouseEvent* event)
{
    if (childAt(event->pos())) {
        m_state = State::DraggingToolbar;
        // Here the point is an offset within the bar: a press at (410, 205) on a bar at (400, 200)
        // gives (10, 5), which each move subtracts again.
        m_pressPoint = event->pos() - toolbar().pos();
    } else {
        m_state = State::Selecting;
        m_pressPoint = event->pos() + origin();
        m_selection = QPainterPath(m_pressPoint);
    }
}

void Capturer::mouseMoveEvent(QMouseEvent* event)
{
    if (m_state == State::DraggingToolbar)
        toolbar().move(event->pos() - m_pressPoint);
    if (m_state != State::Selecting)
        return;

    const QPointF point = event->pos() + origin();
    if (m_freeHand) {
        m_selection.lineTo(point);
    } else {
        // The rectangle is rebuilt from the press point on each move; normalized() allows drags to
        // the left or upwards.
        m_selection.clear();
        m_selection.addRect(QRectF(m_pressPoint, point).normalized());
    }
    // The odd-even rule would leave holes where a free-hand outline overlaps itself.
    m_selection.setFillRule(Qt::WindingFill);
    update();
}

void Capturer::mouseReleaseEvent(QMouseEvent*)
{
    // The state is reset in any case, but the end of a tool bar drag neither captures nor closes.
    if (std::exchange(m_state, State::Idle) != State::Selecting)
        return;
    handOverSelection();
    close();
}

void Capturer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(-origin());
    painter.drawPixmap(0, 0, desktop());
    painter.fillRect(desktop().rect(), kVeil);
    painter.setPen(Qt::red);
    // A pixmap brush is laid out from the painter's origin, so the outline is filled with the
    // matching part of the desktop, without the veil.
    painter.setBrush(desktop());
    painter.drawPath(m_selection);
}

void Capturer::handOverSelection()
{
    // A click without a move leaves an empty area: nothing is announced, yet the caller still
    // closes the window.
    const QRect area = m_selection.boundingRect().toRect() & desktop().rect();
    if (area.isEmpty())
        return;
    QPixmap picture(area.size());
    // What lies in the bounding rectangle but outside the outline stays transparent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.translate(-area.topLeft());
    painter.fillPath(m_selection, desktop());
    painter.end();
    emit insertImage(picture, area);
}
