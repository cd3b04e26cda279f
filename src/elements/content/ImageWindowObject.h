#pragma once

#include "elements/PanelObject.h"
#include "foundation/records/StoredPicture.h"

/// A gallery that shows one picture at a time. A row of numbered buttons picks it, and a last
/// button adds one.
class ImageWindowObject : public PanelObject
{
    Q_OBJECT

public:
    explicit ImageWindowObject(QGraphicsItem* parent = nullptr);

    int pictureCount() const { return m_pictures.size(); }
    int current() const { return m_current; }
    /// Appends the picture and shows it.
    void addImage(const StoredPicture& picture);
    /// Asks the teacher for a picture file; empty when cancelled.
    static QString askImagePath();
    /// Asks for one, and adds it.
    void openImage();

    /// The button of the picture with that index; the one after the last adds a picture.
    QRectF buttonRect(int index) const;

    /// Widens a rectangle that the buttons don't fit into.
    void setRect(const QRectF& rect) override;
    void releaseDecoded() const override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    HandleCode hitHandle(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF contentBounds() const override;
    bool selectsOnClick(HandleCode code) const override { return code != HandleCode::Own; }
    void releaseHandle(const HandlePress& press, const QGraphicsSceneMouseEvent& event) override;

private:
    double rowWidth() const;
    std::optional<int> buttonAt(const QPointF& point) const;
    void paintButtons(QPainter& painter) const;

    QList<StoredPicture> m_pictures;
    int m_current = -1; ///< an index outside the list shows no picture
};
