/*
 * Registers a command for each kind of teaching tool and one for the camera's window, which is
 * built once and then put on whichever page is current. The handlers ask for the current page when
 * they run, so they follow page turns.
 */
#include "views/tools/ToolCommands.h"

#include "foundation/records/StoredPicture.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/camera/CameraWidget.h"
#include "pages/camera/PageCamera.h"
#include "pages/tools/PageTools.h"
#include "pages/tools/ToolFactory.h"
#include "views/GraphicsView.h"

ToolCommands::ToolCommands(GraphicsView& view) : QObject(&view), m_view(view) {}

// Defined here because unique_ptr needs the complete CameraWidget to delete it, and the header
// only declares that class.
ToolCommands::~ToolCommands() = default;

void ToolCommands::addCommands(CommandTable& commands)
{
    // The type is copied into the handler, which outlives the loop variable.
    for (const ToolKind& kind : toolKinds())
        commands.add(kind.id,
                     [this, type = kind.type] { m_view.currentPage()->tools().place(type); });
    commands.add(ActionId::Camera, [this] { showCamera(); });
}

void ToolCommands::showCamera()
{
    if (!m_camera) {
        m_camera = std::make_unique<CameraWidget>();
        m_camera->setFlag(QGraphicsItem::ItemIsMovable);
        m_camera->setFlag(QGraphicsItem::ItemIsSelectable);
        connect(m_camera.get(), &CameraWidget::cameraClose, this, &ToolCommands::cameraClose);
        connect(m_camera.get(), &CameraWidget::imageCaptured, this, &ToolCommands::imageCaptued);
    }
    m_view.currentPage()->camera().setCameraWidget(m_camera.get());
}

void ToolCommands::cameraClose()
{
    m_view.currentPage()->camera().removeCameraWidget();
}

void ToolCommands::imageCaptued(const QImage& image)
{
    // The picture takes the camera window's own rectangle. The window exists here, as this slot is
    // connected only to its signal.
    if (!image.isNull())
        m_view.currentPage()->editor().addImage(image, m_camera->rect());
}
