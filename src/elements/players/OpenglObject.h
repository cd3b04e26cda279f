#pragma once

#include "elements/BoxObject.h"
#include "elements/players/C3dsReader.h"

/// A 3-D model in a square, turned by dragging its centre. It is drawn only where the page is
/// painted through OpenGL. How it is turned is neither logged nor saved.
class OpenglObject : public BoxObject
{
    Q_OBJECT

public:
    explicit OpenglObject(QGraphicsItem* parent = nullptr);

    /// Whether the object is a model, or a group with one in it.
    static bool isIn(const BaseObject* object);

    const C3dsReader& model() const { return m_model; }
    /// A file that the teacher has chosen.
    void loadModel(const QString& path);

    /// In degrees.
    int rotationX() const { return int(m_turned.y() / kDragPerDegree); }
    int rotationZ() const { return int(m_turned.x() / kDragPerDegree); }

    /// Becomes a square of that width at the item's origin, and moves the item by the corner.
    void setRect(const QRectF& rect) override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    HandleCode hitHandle(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF contentBounds() const override;
    bool dragHandle(const HandlePress& press, const QPointF& from, const QPointF& to) override;

private:
    static constexpr double kDragPerDegree = 2;

    QRectF centreSquare() const;
    void paintModel(QPainter& painter) const;

    EmbeddedFile m_file;
    C3dsReader m_model;
    QPointF m_turned; ///< all the drags of the centre so far, in the scene
};
