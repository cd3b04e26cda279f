/*
 * Shows a video clip with buttons and a slider that follow the selection. The clip player sends
 * its pictures to showPicture(), which stores the latest one for paint() to draw, or the poster
 * while there is none. The first paint in a view also has the clip cued.
 */
#include "elements/players/VideoObject.h"

#include "elements/players/SliderCtrl.h"

#include <QGraphicsScene>
#include <QPainter>

#include <cmath>

namespace {
constexpr double kBarHeight = 30;
constexpr QPointF kFirstButton(5, 1);
constexpr QMarginsF kAroundSlider(107, 3, 13, 3);
} // namespace

VideoObject::VideoObject(QGraphicsItem* parent) : PlayerPanel(ObjectType::Video, parent)
{
    m_buttons.addPlayPauseStop(this);
    showControls(false);
    connect(&m_clip, &ClipPlayer::pictureChanged, this, &VideoObject::showPicture);
}

void VideoObject::layOut()
{
    const QRectF bar(std::trunc(m_rect.x()), std::trunc(m_rect.bottom() - kBarHeight),
                     m_rect.width(), kBarHeight);
    m_buttons.place(bar.topLeft() + kFirstButton);
    // For a panel 640 wide at x = 0, the slider runs from 107 to 627 and is 24 high.
    m_clip.slider().setRect(bar - kAroundSlider);
}

void VideoObject::showPicture(const QImage& picture, const QSize& shape)
{
    m_picture = picture;
    m_pictureShape = shape;
    update();
}

void VideoObject::showControls(bool visible)
{
    m_buttons.setVisible(visible);
    m_clip.slider().setVisible(visible);
}

void VideoObject::cueIfShown()
{
    if (scene() && !scene()->views().isEmpty())
        m_clip.cue();
}

void VideoObject::save(RecordWriter& out) const
{
    PlayerPanel::save(out);
    m_clip.file().write(out);
}

void VideoObject::load(RecordReader& in)
{
    PlayerPanel::load(in);
    m_clip.readFile(in);
}

void VideoObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // The widget is null when a scene is rendered without a view. The call is queued so that the
    // clip isn't cued in the middle of painting; cueIfShown() checks the scene again, as the item
    // may have left it.
    if (widget && !m_clip.isLoaded())
        QMetaObject::invokeMethod(this, &VideoObject::cueIfShown, Qt::QueuedConnection);

    if (m_picture.isNull()) {
        paintPoster(*painter, ":/UI/editIcon/video_page.png");
    } else {
        // A shape of 640 by 480 in a panel of 800 by 450 becomes 600 by 450, with 100 of black on
        // either side.
        QRectF target({}, m_pictureShape.scaled(m_rect.size(), Qt::KeepAspectRatio));
        target.moveCenter(m_rect.center());
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->fillRect(m_rect, Qt::black);
        painter->drawImage(target, m_picture);
        painter->restore();
    }
    if (isSelected())
        paintBar(*painter, m_rect.bottom() - kBarHeight, kBarHeight);
    PlayerPanel::paint(painter, option, widget);
}

void VideoObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    isPlaying() ? pause() : play();
}

QVariant VideoObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged)
        showControls(value.toBool());
    return PlayerPanel::itemChange(change, value);
}
