#pragma once

#include "elements/BoxObject.h"
#include "elements/VisibleArea.h"
#include "foundation/records/StoredPicture.h"

/// A picture stretched over its rectangle. Parts of it can be erased.
class ImageObject : public BoxObject
{
    Q_OBJECT

public:
    explicit ImageObject(QGraphicsItem* parent = nullptr);

    StoredPicture pixmap() const { return m_picture; }
    /// Leaves the rectangle as it is.
    void setPixmap(const StoredPicture& picture);

    /// Makes the whole picture visible again.
    void setRect(const QRectF& rect) override;
    void eraseAt(const QRectF& square) override;
    void restoreAt(const QRectF& square) override;
    void addPicturesToShow(std::vector<StoredPicture>& pictures,
                           const QTransform& toDevice) const override;
    void releaseDecoded() const override { m_picture.releaseDecoded(); }
    Restorer snapshot() override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    StoredPicture m_picture;
    VisibleArea m_visibleArea;
};
