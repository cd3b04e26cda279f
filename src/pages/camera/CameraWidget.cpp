/*
 * Shows the frames of a camera thread in a window that can be moved, resized, pinched and turned.
 * The thread signals a new frame, cameraUpdate() fetches it on the GUI thread and keeps it as a
 * pixmap, and paint() stretches that over the window whatever its proportions. A mouse press
 * records the point and the size from which the moves after it are worked out.
 */
#include "pages/camera/CameraWidget.h"

#include "foundation/Geometry.h"
#include "foundation/widgets/GraphicsButton.h"
#include "pages/camera/CameraThread.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {
constexpr QSizeF kMinSize(150, 100);
constexpr int kGripReach = 40;
constexpr int kGripSize = 20;
constexpr int kGripPitch = 4;
constexpr int kImageButtonId = 1;
constexpr int kCloseButtonId = 3;
constexpr int kCloseWaitMs = 3000;
} // namespace

CameraWidget::CameraWidget()
    : QGraphicsWidget(nullptr, Qt::FramelessWindowHint),
      m_imageButton(new GraphicsButton("image", kImageButtonId, this)),
      m_closeButton(new GraphicsButton("close", kCloseButtonId, this))
{
    setMinimumSize(kMinSize);
    m_imageButton->setPixmap(QPixmap(":/UI/editIcon/curtain_image.png"));
    m_closeButton->setPixmap(QPixmap(":/UI/editIcon/close.png"));
    connect(m_imageButton, &GraphicsButton::clicked, this,
            [this] { emit imageCaptured(m_frame.toImage()); });
    // Queued, so that the window doesn't leave the scene that is still delivering the click.
    connect(m_closeButton, &GraphicsButton::clicked, this, &CameraWidget::cameraClose,
            Qt::QueuedConnection);
}

CameraWidget::~CameraWidget()
{
    // Destroying a QThread that still runs ends the program, so it is stopped or let go before the
    // members are destroyed. This can block for up to kCloseWaitMs.
    closeCamera();
}

void CameraWidget::openCamera()
{
    if (m_thread && !m_thread->isFinished())
        return;
    m_thread = std::make_unique<CameraThread>();
    connect(m_thread.get(), &CameraThread::cameraUpdate, this, &CameraWidget::cameraUpdate,
            Qt::QueuedConnection);
    m_thread->start();
}

void CameraWidget::closeCamera()
{
    if (!m_thread)
        return;
    m_thread->requestInterruption();
    // A device that hangs must not hang the board: its thread is then left to end by itself.
    connect(m_thread.get(), &QThread::finished, m_thread.get(), &QObject::deleteLater);
    // The deletion is connected before the wait, so a thread that ends just after the time has run
    // out still gets deleted.
    if (m_thread->wait(kCloseWaitMs))
        m_thread.reset();
    else
        m_thread.release()->disconnect(this);
}

void CameraWidget::cameraUpdate()
{
    // A queued signal can still arrive after closeCamera() has dropped the thread.
    const QImage frame = m_thread ? m_thread->takeFrame() : QImage();
    if (frame.isNull())
        return;
    m_frame = QPixmap::fromImage(frame);
    update();
}

void CameraWidget::handleTouchPoints(const QList<QTouchEvent::TouchPoint>& points)
{
    const TwoFingerGesture::Step step = m_gesture.follow(points, *this, shape());
    if (step.shift)
        setPos(pos() + *step.shift);
    if (step.ratio || step.angle) {
        const double ratio = step.ratio.value_or(1);
        const auto change = QTransform::fromScale(ratio, ratio).rotate(step.angle.value_or(0));
        // Mapped after setPos(), so that the centre is right for the window's new place. The
        // change is combined in front of the present transform and so acts in the window's own
        // coordinates.
        setTransform(aboutPoint(mapFromScene(step.centre), change), true);
    }
}

void CameraWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(rect().toRect(), m_frame);

    painter->setPen(QPen(Qt::blue, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const int width = int(size().width());
    const int height = int(size().height());
    // In a window of 800 by 600 the first line runs from (780, 598) to (798, 580), the last from
    // (796, 598) to (798, 596).
    for (int reach = kGripSize; reach > 0; reach -= kGripPitch)
        painter->drawLine(width - reach, height - 2, width - 2, height - reach);
    painter->restore();
}

void CameraWidget::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    m_imageButton->setPos(size().width() - 65, 5);
    m_closeButton->setPos(size().width() - 35, 5);
}

void CameraWidget::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsWidget::mousePressEvent(event);
    m_pressPos = event->pos();
    m_sizeAtPress = size();
    const QPointF toCorner = rect().bottomRight() - m_pressPos.toPoint();
    // In a window of 800 by 600 a press at (770, 570) is 30 from both edges and resizes; one at
    // (750, 570) is 50 from the right edge and moves.
    m_isResizing = toCorner.x() < kGripReach && toCorner.y() < kGripReach;
}

void CameraWidget::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // By the point that was pressed, which holds for a turned or pinched window too.
    if (m_isResizing) {
        const QPointF pulled = event->pos() - m_pressPos;
        resize(m_sizeAtPress + QSize(int(pulled.x()), int(pulled.y())));
    } else {
        // Shifts the window by the distance between the mouse and the place where the pressed
        // point lies now, which brings that point back under the mouse.
        setPos(pos() + event->scenePos() - mapToScene(m_pressPos));
    }
}
