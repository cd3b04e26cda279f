/*
 * Covers its rectangle with a colour or a stretched picture and keeps a row of buttons where the
 * teacher can reach them. A click comes back through the event loop to clicked, which opens a
 * dialog or asks for closing; an accepted choice ends in restyle, which repaints and reports the
 * change. layoutButtons runs when the size, position, transform or reach changes, so handles()
 * gives BaseTool the buttons' present places when it judges a drag.
 */
#include "pages/tools/CoverTool.h"

#include "foundation/Folders.h"
#include "foundation/UiText.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "foundation/widgets/GraphicsButton.h"
#include "pages/tools/ToolPaths.h"
#include "platform/FileDialogs.h"
#include "platform/Stacking.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>

#include <map>

namespace {
constexpr QPoint kButtonsInset(15, 80);
constexpr int kButtonGap = 10;

/// Where a tool of that type last found a picture.
QString& pictureFolder(ToolType type)
{
    static std::map<ToolType, QString> folders;
    // The reference stays valid while a dialog runs, since std::map doesn't move its entries when
    // others are added.
    return folders.try_emplace(type, appDir() + "/Media/figure").first->second;
}
} // namespace

CoverTool::CoverTool(ToolType type) : BaseTool(type)
{
    addButton(Button::Close, "close", ":/UI/editIcon/close.png");
    addButton(Button::Color, "color", ":/UI/editIcon/curtain_color.png");
    addButton(Button::Image, "image", ":/UI/editIcon/curtain_image.png");
}

void CoverTool::save(RecordWriter& out) const
{
    BaseTool::save(out);
    out << m_picture << m_color;
}

void CoverTool::load(RecordReader& in)
{
    BaseTool::load(in);
    in >> m_picture >> m_color;
}

void CoverTool::addButton(Button id, const QString& name, const QString& picture)
{
    auto* button = new GraphicsButton(name, int(id), this);
    button->setPixmap(picture);
    // Queued, so that no dialog runs while the scene is still delivering the click.
    connect(
        button, &GraphicsButton::clicked, this, [this, id] { clicked(id); }, Qt::QueuedConnection);
    m_buttons.append(button);
}

void CoverTool::clicked(Button id)
{
    if (id == Button::Image)
        choosePicture();
    else if (id == Button::Color)
        chooseColor();
    else if (id == Button::Close)
        emit toolClose(this);
}

// The page may go while a dialog is open: the classroom can replace it.

void CoverTool::choosePicture()
{
    const QPointer<CoverTool> alive(this);
    QString& folder = pictureFolder(toolType());
    const QString path = platform::askOpenPath(nullptr, uiText(588, "Open File"), folder,
                                               "images(*.jpg;*.png;*.bmp;*.gif)");
    // The tool may be gone once the dialog returns, so this is tested before its members are
    // touched. folder outlives the tool, and changes only when a picture was chosen.
    if (path.isEmpty() || !alive)
        return;
    folder = QFileInfo(path).path();
    restyle(m_color, StoredPicture::fromFile(path));
}

void CoverTool::chooseColor()
{
    const QPointer<CoverTool> alive(this);
    QColorDialog dialog(Qt::gray);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    platform::keepInFront(dialog);
    // An empty picture is passed, as paintCover would otherwise go on showing the old one instead
    // of the new colour.
    if (dialog.exec() == QDialog::Accepted && alive)
        restyle(dialog.selectedColor(), {});
}

void CoverTool::restyle(const QColor& color, const StoredPicture& picture)
{
    m_color = color;
    m_picture = picture;
    update();
    emit changed();
}

void CoverTool::paintCover(QPainter& painter) const
{
    if (m_picture.isNull())
        painter.fillRect(rect(), m_color);
    else
        painter.drawImage(rect(), m_picture.image());
}

void CoverTool::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    BaseTool::resizeEvent(event);
    setOutline(rectanglePath(rect()));
    layoutButtons();
}

QVariant CoverTool::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The reach is fixed to the page, so moving the tool changes which part of it can be reached.
    // BaseTool's drag handler then finds the buttons where this has put them.
    if (change == ItemPositionHasChanged || change == ItemTransformHasChanged)
        layoutButtons();
    return BaseTool::itemChange(change, value);
}

void CoverTool::layoutButtons()
{
    if (m_buttons.isEmpty())
        return;
    // One button's size stands for all. With three of 40 by 40 on a cover of 400 by 300, the row
    // is 3 * 40 + 2 * 10 = 140 wide, its bottom right corner is at (385, 220), and the buttons'
    // left edges are at 345, 295 and 245.
    const QSize button = m_buttons.last()->pixmap().size();
    const int count = int(m_buttons.size());
    const QSizeF row(count * button.width() + (count - 1) * kButtonGap, button.height());
    const QPointF rowEnd = rect().bottomRight() - kButtonsInset;
    const QRectF wanted(rowEnd - QPointF(row.width(), row.height()), row);
    // Out of reach, they stay where they belong; then their tool can't be dragged further away.
    QPointF place = placeInReach(wanted, rect()).value_or(wanted).topRight().toPoint()
                    - QPoint(button.width(), 0);
    for (GraphicsButton* each : qAsConst(m_buttons)) {
        each->setPos(place);
        place.rx() -= button.width() + kButtonGap;
    }
}

QRectF CoverTool::buttonRow() const
{
    QRectF row;
    for (const GraphicsButton* button : m_buttons)
        row |= button->mapRectToParent(button->boundingRect());
    return row;
}

QList<QPointF> CoverTool::handles() const
{
    // BaseTool refuses a step that takes one of these centres out of reach; as the row shifts
    // first, that happens only when no place is left for it.
    QList<QPointF> centres;
    for (const GraphicsButton* button : m_buttons)
        centres << button->mapToParent(button->boundingRect().center());
    return centres;
}
