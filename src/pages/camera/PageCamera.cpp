/*
 * Lends a camera window to a page and takes it back. Setting a window first removes a different
 * one, then places it, opens its camera and routes the page's finger moves to it; setting the same
 * one again only puts it back in place and reopens the camera if need be.
 */
#include "pages/camera/PageCamera.h"

#include "pages/HitLookup.h"
#include "pages/ObjectStack.h"
#include "pages/PageScene.h"
#include "pages/camera/CameraWidget.h"

namespace {
constexpr QSize kWindowSize(800, 600);
constexpr int kWindowTop = 100;
} // namespace

PageCamera::PageCamera(PageScene& page, ObjectStack& stack) : m_page(page), m_stack(stack) {}

PageCamera::~PageCamera()
{
    // A scene deletes the items still on it, so the borrowed window has to leave while the page is
    // alive.
    removeCameraWidget();
}

void PageCamera::setCameraWidget(CameraWidget* widget)
{
    if (!widget)
        return;
    if (widget != m_cameraWidget) {
        removeCameraWidget();
        m_cameraWidget = widget;
        m_page.addItem(widget);
        QObject::connect(&m_page, &PageScene::fingersMoved, widget,
                         &CameraWidget::handleTouchPoints);
    }
    // On a page 1920 wide this gives (1920 - 800) / 2 = 560.
    const int left = (int(m_page.sceneRect().width()) - kWindowSize.width()) / 2;
    widget->setGeometry({QPointF(left, kWindowTop), kWindowSize});
    // Drops the turn and zoom that two fingers have left on the window.
    widget->resetTransform();
    // What the teacher writes from now on lies over the live picture.
    widget->setZValue(m_stack.reservePlace());
    widget->openCamera();
    m_page.setToolMode(ToolMode::Select);
}

void PageCamera::removeCameraWidget()
{
    if (!m_cameraWidget)
        return;
    m_page.disconnect(m_cameraWidget);
    m_cameraWidget->setSelected(false);
    m_page.removeItem(m_cameraWidget);
    m_cameraWidget->closeCamera();
    m_cameraWidget.clear();
}

bool PageCamera::isOnButton(const QPointF& pos) const
{
    // An item is not its own ancestor, so the picture itself doesn't count, nor does a spot with
    // no item.
    return m_cameraWidget && m_cameraWidget->isAncestorOf(HitLookup(m_page).at(pos).value(0));
}
