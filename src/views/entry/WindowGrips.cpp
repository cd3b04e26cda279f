#include "views/entry/WindowGrips.h"

#include <QMouseEvent>
#include <QWidget>

namespace {
constexpr int kBand = 6;
constexpr Qt::Edges kAllEdges =
    Qt::Edges(Qt::LeftEdge) | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    if (!edges.testFlag(Qt::BottomEdge))
        return edges ? Qt::SizeHorCursor : Qt::ArrowCursor;
    if (edges.testFlag(Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    return edges.testFlag(Qt::RightEdge) ? Qt::SizeFDiagCursor : Qt::SizeVerCursor;
}
} // namespace

WindowGrips::WindowGrips(QWidget& window, QWidget& titleBar) : QObject(&window), m_window(window)
{
    window.setContentsMargins(kBand, 0, kBand, kBand);
    window.setAttribute(Qt::WA_Hover);
    window.installEventFilter(this);
    titleBar.installEventFilter(this);
}

bool WindowGrips::eventFilter(QObject* watched, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::HoverMove:
        if (watched == &m_window && !m_heldEdges)
            m_window.setCursor(cursorFor(edgesAt(static_cast<QHoverEvent*>(event)->pos())));
        return false;
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton || m_window.isMaximized())
            return false;
        m_heldEdges = watched == &m_window ? edgesAt(mouse->pos()) : kAllEdges;
        m_pressPoint = mouse->globalPos();
        m_pressGeometry = m_window.geometry();
        return m_heldEdges != 0;
    case QEvent::MouseMove:
        if (m_heldEdges)
            drag(mouse->globalPos() - m_pressPoint);
        return m_heldEdges != 0;
    case QEvent::MouseButtonRelease:
        return std::exchange(m_heldEdges, {}) != 0;
    default:
        return false;
    }
}

Qt::Edges WindowGrips::edgesAt(const QPoint& point) const
{
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point.x() < kBand);
    edges.setFlag(Qt::RightEdge, point.x() >= m_window.width() - kBand);
    edges.setFlag(Qt::BottomEdge, point.y() >= m_window.height() - kBand);
    return edges;
}

void WindowGrips::drag(const QPoint& distance)
{
    QRect rect = m_pressGeometry;
    if (m_heldEdges == kAllEdges) {
        m_window.move(rect.topLeft() + distance);
        return;
    }
    const QSize spare = rect.size() - m_window.minimumSizeHint();
    if (m_heldEdges.testFlag(Qt::LeftEdge))
        rect.adjust(std::min(distance.x(), spare.width()), 0, 0, 0);
    if (m_heldEdges.testFlag(Qt::RightEdge))
        rect.adjust(0, 0, std::max(distance.x(), -spare.width()), 0);
    if (m_heldEdges.testFlag(Qt::BottomEdge))
        rect.adjust(0, 0, 0, std::max(distance.y(), -spare.height()));
    m_window.setGeometry(rect);
}
