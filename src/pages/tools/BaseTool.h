#pragma once

#include <QGraphicsWidget>
#include <QPainterPath>
#include <QRegion>

#include <functional>
#include <optional>

class RecordReader;
class RecordWriter;

/// The class of a teaching tool, as the first field of its record names it.
enum class ToolType {
    Base = 100,
    Curtain = 101,
    SearchLight = 102,
    Ruler = 103,
    Protractor = 104,
    Compasses = 105,
    Triangles = 106,
};

/// Where on a page the teacher can reach a tool: what the screen shows of the page, less what lies
/// over the board there, such as the tool bar. Both in the page's coordinates; an empty screen
/// reaches everywhere.
struct ToolReach
{
    QRectF screen;
    QRegion covered;

    bool reaches(const QPointF& point) const;
    bool reaches(const QRectF& rect) const;
};

/// A teaching tool that lies over a page. It is saved with the page, but it is not a board object:
/// placing, moving and closing it are neither logged nor undoable.
class BaseTool : public QGraphicsWidget
{
    Q_OBJECT

public:
    explicit BaseTool(ToolType type = ToolType::Base);

    ToolType toolType() const { return m_type; }
    QPainterPath shape() const override { return m_shapePath; }
    QRectF boundingRect() const override { return m_bounds; }

    /// Takes the size and the place that a new tool has on a page of that size.
    virtual void placeOn(const QSize& /*page*/) {}
    /// For a tool whose size is not in its record, but follows from the page's.
    virtual void fitPage(const QSize& /*page*/) {}
    virtual void releaseDecoded() const {}

    /// The common part of the record. A subclass calls these first, then handles its own fields.
    virtual void save(RecordWriter& out) const;
    virtual void load(RecordReader& in);

    void setReach(const ToolReach& reach);
    /// The grips and buttons, in item coordinates. A drag never takes one of them out of reach.
    virtual QList<QPointF> handles() const { return {}; }

signals:
    void toolClose(BaseTool* tool);
    /// The teacher has changed something that the record keeps.
    void changed();

protected:
    /// No tool grows beyond this, whatever a record says.
    static constexpr int kMaxExtent = 16384;

    /// Where the pointer is and just was, both in the item's coordinates as they are now.
    struct Step
    {
        QPointF pos;
        QPointF lastPos;
        QPoint screenPos;

        QPointF delta() const { return pos - lastPos; }
    };

    /// What a press has taken hold of: what to do as the pointer moves, and when it lets go.
    struct Grab
    {
        std::function<void(const Step&)> move = {};
        std::function<void(const Step&)> release = {};
    };

    /// The plain tool moves as a whole.
    virtual Grab hitTest(const QPointF& pos);

    const ToolReach& reach() const { return m_reach; }
    /// A tool whose handles follow the reach lays them out again.
    virtual void reachChanged() {}
    /// `wanted` moved as little as it takes to lie in the reachable part of `within`, clear of
    /// `taken`, all in item coordinates; nothing when there is no such place. For a tool that is
    /// not turned.
    std::optional<QRectF> placeInReach(const QRectF& wanted, const QRectF& within,
                                       const QList<QRectF>& taken = {}) const;
    /// What handles() gives for a handle that has found no place within reach.
    static constexpr QPointF kNowhere{-1e9, -1e9};

    /// The tool takes the pointer inside `outline`, and paints no further than that and `overhang`.
    /// Repaints it.
    void setOutline(const QPainterPath& outline, const QRectF& overhang = {});
    /// Room for the pens that run along the rectangle's edge.
    static QRectF withPenMargin(const QRectF& rect) { return rect.adjusted(-2, -2, 2, 2); }

    /// Whether the transform leaves a tool large enough to be grabbed and small enough to be seen.
    static bool isUsable(const QTransform& transform);

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    Step stepTo(const QGraphicsSceneMouseEvent& event);

    ToolType m_type;
    ToolReach m_reach;
    QPainterPath m_shapePath;
    QRectF m_bounds;

    Grab m_grab;
    QPointF m_lastScenePos;
    QRectF m_geometryAtPress;
    QTransform m_transformAtPress;
};
