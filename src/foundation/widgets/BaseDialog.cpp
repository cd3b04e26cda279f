/*
 * Moves, closes and paints a window that has no system frame. A press sets the grabbed point,
 * later moves follow it, and the release clears it. The close area is tested first, since it lies
 * within the drag band.
 */
#include "foundation/widgets/BaseDialog.h"

#include "platform/Stacking.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kDragHeight = 40;
constexpr int kCornerRadius = 5;
// Measured from the top right corner.
constexpr QRect kCloseArea(-38, 2, 30, 30);
constexpr QRect kClosePicture(-38, 3, 28, 28);

} // namespace

BaseDialog::BaseDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {}

void BaseDialog::setVisible(bool visible)
{
    if (visible && !isVisible())
        platform::keepInFront(*this);
    QDialog::setVisible(visible);
}

void BaseDialog::mousePressEvent(QMouseEvent* event)
{
    m_grabbedPoint.reset();
    // The area counts from the right edge: in a dialog 300 wide it spans x from 262 to 291.
    if (kCloseArea.translated(width(), 0).contains(event->pos()))
        accept();
    else if (event->y() < kDragHeight)
        m_grabbedPoint = event->pos();
}

void BaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    // The grabbed point is relative to the dialog, so this difference is the corner that keeps it
    // under the pointer.
    if (m_grabbedPoint)
        move(event->globalPos() - *m_grabbedPoint);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_grabbedPoint.reset();
}

void BaseDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::black);
    painter.setBrush(palette().window());
    painter.drawRoundedRect(rect(), kCornerRadius, kCornerRadius);
    painter.drawRoundedRect(0, 0, width(), kTitleHeight, kCornerRadius, kCornerRadius);
    painter.drawPixmap(kClosePicture.translated(width(), 0), QPixmap(":/UI/Icon/delete.png"));
}
