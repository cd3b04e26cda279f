#pragma once

#include "elements/BoxObject.h"

/// Objects that are handled as one. Its parts are in no scene and are not its child items: it
/// paints them itself, in its own item coordinates. It owns only the parts that it read from a
/// record, as their QObject parent.
class CombineObject : public BoxObject
{
    Q_OBJECT

public:
    explicit CombineObject(QGraphicsItem* parent = nullptr);

    const ObjectList& parts() const { return m_parts; }
    /// How many records lie inside each other in the group's, its own included: 2 for a group of
    /// strokes. A record deeper than RecordReader::Nesting::kMaxDepth can't be read.
    int depth() const;

    /// For a group that has not been moved yet.
    void addObject(BaseObject* part);
    /// Places the parts so that a page shows them where the group did. They stay in parts().
    ObjectList takeObjects();
    /// Takes takeObjects() back. What was done to the parts in between is kept.
    void regainObjects();

    /// Does nothing: the rectangle follows the parts.
    void setRect(const QRectF&) override {}
    /// Colours the parts, not the group.
    void setColor(const QColor& color) override;
    using BoxObject::setPenWidth;
    /// Gives every part that width.
    void setPenWidth(int width);

    /// The parts that an eraser's `square` reaches, in the coordinates of their own placements,
    /// which `partsSquare` receives.
    ObjectList partsReachedBy(const QRectF& square, QRectF* partsSquare = nullptr) const;

    void renewId() override;
    void eraseAt(const QRectF& square) override;
    void restoreAt(const QRectF& square) override;
    void pausePlayback() override;
    void stopPlayback() override;
    void releaseDecoded() const override;
    Restorer snapshot() override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF contentBounds() const override;

private:
    /// A part's placement before and after takeObjects().
    struct Handover
    {
        Placement inGroup;
        Placement onPage;
    };

    QTransform toPage() const;
    void measureParts();
    void passEraser(void (BaseObject::*erase)(const QRectF&), const QRectF& square);

    ObjectList m_parts;
    QRectF m_partBounds;
    QVector<Handover> m_handovers; ///< one for each part while they are taken
};
