/*
 * Shows a stored picture through a visible area that the eraser cuts and restoring fills again.
 * The area is saved after the picture and belongs to the snapshot, while a new rectangle starts it
 * afresh, with nothing erased.
 */
#include "elements/content/ImageObject.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QPainter>

namespace {
// An empty clip path means "no clipping", so a far speck keeps a fully erased picture invisible.
constexpr QRectF kSpeck(-1000, -1000, 1, 1);
} // namespace

ImageObject::ImageObject(QGraphicsItem* parent) : BoxObject(ObjectType::Image, parent) {}

void ImageObject::setPixmap(const StoredPicture& picture)
{
    m_picture = picture;
    update();
}

void ImageObject::setRect(const QRectF& rect)
{
    // A refused rectangle leaves the visible area and its erasures alone.
    if (!isAllowedRect(rect))
        return;
    BoxObject::setRect(rect);
    QPainterPath visible = m_outlinePath;
    // Left out where the picture covers it: a path fills by the odd-even rule, so a rectangle
    // inside another would be a hole.
    if (!rect.intersects(kSpeck))
        visible.addRect(kSpeck);
    m_visibleArea.setPath(visible);
}

void ImageObject::eraseAt(const QRectF& square)
{
    m_visibleArea.erase(*this, square);
    updateInPlace();
}

void ImageObject::restoreAt(const QRectF& square)
{
    m_visibleArea.restore(*this, square);
    updateInPlace();
}

void ImageObject::addPicturesToShow(std::vector<StoredPicture>& pictures, const QTransform&) const
{
    pictures.push_back(m_picture);
}

BaseObject::Restorer ImageObject::snapshot()
{
    return [this, restoreBase = BoxObject::snapshot(), visibleArea = m_visibleArea] {
        // The base goes first, since any setRect() on the way would replace the visible area.
        restoreBase();
        m_visibleArea = visibleArea;
    };
}

void ImageObject::save(RecordWriter& out) const
{
    BoxObject::save(out);
    out << m_picture << m_visibleArea.path();
}

void ImageObject::load(RecordReader& in)
{
    BoxObject::load(in);
    in >> m_picture;
    // Set last for the same reason: a later setRect() would lose the erased parts.
    m_visibleArea.setPath(in.read<QPainterPath>());
}

void ImageObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Only the picture is clipped to the visible area, not what the base paints over it.
    m_visibleArea.draw(*painter, m_rect, m_picture.image());
    BoxObject::paint(painter, option, widget);
}
