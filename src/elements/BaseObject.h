#pragma once

#include "elements/HandleFrame.h"
#include "elements/HandlePress.h"
#include "elements/LineStyle.h"
#include "elements/Linker.h"
#include "elements/ObjectType.h"
#include "foundation/records/EmbeddedFile.h"
#include "foundation/records/StoredPath.h"
#include "foundation/records/StoredPicture.h"

#include <QColor>
#include <QGraphicsObject>
#include <QPainterPath>
#include <QPointer>

#include <functional>
#include <vector>

class ObjectRelay;
class RecordReader;
class RecordWriter;

/// What every object on a page has: a rectangle, a pen, a lock, a link, a selection frame with its
/// handles (a HandleFrame), and the common part of its record.
///
/// An object never moves, scales or turns itself in answer to input. It reports each step, and the
/// page carries it out, so that it is logged and can be undone.
class BaseObject : public QGraphicsObject
{
    Q_OBJECT

public:
    /// Puts an object back exactly as it was when the restorer was made.
    using Restorer = std::function<void()>;

    /// Where and how large an object is shown.
    struct Placement
    {
        QPointF pos;
        QTransform transform;
        double handleScale = 1;

        bool operator==(const Placement& other) const
        {
            return pos == other.pos && transform == other.transform
                   && handleScale == other.handleScale;
        }
    };

    explicit BaseObject(ObjectType type = ObjectType::Base, QGraphicsItem* parent = nullptr);

    ObjectType objectType() const { return m_type; }
    int objectId() const { return m_id; }
    /// Gives a copy an identity of its own. Only for an object that is on no page yet.
    virtual void renewId();

    /// In item coordinates.
    QRectF rect() const { return m_rect; }
    QRectF sceneRect() const { return mapRectToScene(m_rect); }
    /// A vast rectangle is not taken.
    virtual void setRect(const QRectF& rect);

    /// How much the object has been scaled. Handles are divided by it to keep their size on screen.
    double handleScale() const { return m_handleScale; }

    Placement placement() const { return {pos(), transform(), m_handleScale}; }

    // A step that is not finite, or would make the object vanish or vast, is not taken.
    void setPlacement(const Placement& placement);
    virtual void moveBy(double dx, double dy);
    virtual void scaleBy(double sx, double sy);
    virtual void scaleAtPoint(const QPointF& centre, double sx, double sy);
    virtual void rotateBy(double angle);
    virtual void rotateAtPoint(const QPointF& centre, double angle);

    QColor color() const { return m_color; }
    double penWidth() const { return m_penWidth; }
    LineStyle lineStyle() const { return m_lineStyle; }
    /// From 0, invisible, to 1, opaque.
    double transparence() const { return m_transparence; }
    virtual void setColor(const QColor& color);
    virtual void setPenWidth(double width);
    virtual void setLineStyle(LineStyle style);
    virtual void setTransparence(double transparence);
    void applyLineStyle(QPen& pen) const;

    bool isLocked() const { return m_locked; }
    void setLocked(bool locked);

    /// A web address, a path or a page id; empty when there is no link.
    QString linker() const { return m_linker.path(); }
    LinkerType linkerType() const { return m_linkerType; }
    LinkerTrigger linkerTrigger() const { return m_linkerTrigger; }
    void setLinker(const QString& linker, FileOrigin origin);
    void setLinkerType(LinkerType type) { m_linkerType = type; }
    void setLinkerTrigger(LinkerTrigger trigger) { m_linkerTrigger = trigger; }

    /// Cuts an eraser's square, given in scene coordinates, out of what can be erased in part.
    virtual void eraseAt(const QRectF& square);
    /// Takes eraseAt() back.
    virtual void restoreAt(const QRectF& square);

    /// Called when the object's page is left.
    virtual void pausePlayback() {}
    /// Called when the object is taken off its page.
    virtual void stopPlayback() {}
    /// Frees the decoded pictures of an object that is out of sight.
    virtual void releaseDecoded() const {}
    /// Adds the pictures that painting the object through `toDevice`, from the scene to the
    /// screen's pixels, decodes, so that a page can have them decoded before it is shown.
    virtual void addPicturesToShow(std::vector<StoredPicture>& /*pictures*/,
                                   const QTransform& /*toDevice*/) const
    {
    }

    /// Covers all that a logged command can change; a replay ends by calling it. A class whose
    /// own fields follow from setRect(), erasing and the like adds them.
    virtual Restorer snapshot();

    /// The common part of the record. A subclass calls these first, then handles its own fields.
    virtual void save(RecordWriter& out) const;
    virtual void load(RecordReader& in);

    /// Where the object's requests to its page go: moves, menus, changes made without a command.
    /// Until it is given one they go nowhere.
    void setRelay(ObjectRelay* relay);
    ObjectRelay* relay() const;

    /// What lies under a point given in item coordinates.
    virtual HandleCode hitHandle(const QPointF& point) const;
    /// Takes the points of every touch event, and reports what two fingers on the object do.
    virtual void touchGesture(const QList<QTouchEvent::TouchPoint>& points);

    virtual QRectF rotateHandleRect(int size) const;
    virtual QRectF scaleHandleRect(int size) const;
    virtual QRectF menuHandleRect(int size) const;
    virtual QRectF linkerIconRect(int size) const;
    virtual QRectF lockIconRect(int size) const;

    /// How far the object's shape may reach beyond its bounding rectangle, at most
    /// kLargestHitReach. A stroke is hit further out than it paints, and its bounds are kept to
    /// what it paints; the page's lookups by place widen what they look at and ask such objects
    /// for their shape themselves (HitLookup).
    virtual double hitReach() const { return 0; }
    static constexpr double kLargestHitReach = 24;

    QRectF boundingRect() const final;
    /// Where paint() may change pixels, which is the bounding rectangle unless the object is hit
    /// further out than it paints.
    virtual QRectF paintedBounds() const { return boundingRect(); }
    QPainterPath shape() const override;
    /// Draws the frame and handles of a selected object. A subclass calls it last.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    static constexpr int kDrawnHandleSize = HandleFrame::kDrawnSize;
    static constexpr int kTouchedHandleSize = HandleFrame::kTouchedSize;

    /// As load(), but the outline is left as its record (RecordReader::readPathRecord), for a
    /// class that may make it again from what it reads next.
    void loadKeepingOutline(RecordReader& in, QByteArray& outline);

    /// All that the object paints, and its shape but for hitReach(), while it is not selected.
    /// Keep it tight: the cost
    /// of a pen move grows with the number of objects whose bounds lie under the pen. Call
    /// prepareGeometryChange() before anything that it depends on changes.
    virtual QRectF contentBounds() const;

    /// The rectangle with room for the handles around it.
    QRectF handleBounds() const;

    /// A solid, round pen of the object's colour and width.
    QPen roundPen() const;

    /// Whether the object could still be saved and opened again with that rectangle.
    bool isAllowedRect(const QRectF& rect) const;

    /// update() for a change of the pixels alone. The scene repaints the same area, but unlike
    /// update() it doesn't then visit each of the page's objects to see whether it changed.
    void updateInPlace();

    /// Emits a signal of the relay, if there is one.
    template <typename Signal, typename... Args>
    void report(Signal signal, Args&&... args) const
    {
        if (ObjectRelay* to = relay())
            (to->*signal)(std::forward<Args>(args)...);
    }

    /// Makes a change that no command logs, between the relay's aboutToChange() and
    /// contentChanged().
    void changeContent(const std::function<void()>& change);

    int handleSide(int size) const { return m_frame.side(size); }
    virtual QPainterPath buildHandlePath(int handleSize) const;
    /// The rectangle with its handles, which is the shape of a selected object.
    QPainterPath handlePath() const;
    /// For a class whose handles follow from its rectangle and handle scale alone, as a stroke's:
    /// its handle path is then made when it is asked for, and not kept.
    void makeHandlesOnDemand() { m_handlesOnDemand = true; }
    /// The outline as the record stores it. A class that makes it again from its own fields
    /// overrides this.
    virtual QPainterPath outline() const { return m_outlinePath; }
    /// outline() as the record stores it.
    virtual StoredPath storedOutline() const { return StoredPath(outline()); }
    /// Where two fingers take hold of the object.
    virtual QPainterPath touchArea() const { return handlePath(); }
    bool isOnLinkIcon(const QPointF& point) const;
    /// Draws the menu or lock icon, and the link icon.
    void paintIcons(QPainter& painter) const;

    /// One move of a press, in item coordinates. False if that handle can't be dragged.
    virtual bool dragHandle(const HandlePress& press, const QPointF& from, const QPointF& to);
    /// Ends a drag, or acts on the icon that was clicked.
    virtual void releaseHandle(const HandlePress& press, const QGraphicsSceneMouseEvent& event);
    /// Whether a click there on an object that is not selected does nothing but select it.
    virtual bool selectsOnClick(HandleCode) const { return true; }

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    QRectF m_rect;
    QPainterPath m_outlinePath; ///< the outline of the content, kept by the subclass
    QColor m_color = Qt::black;
    double m_penWidth = 2;

private:
    friend class HandleFrame; // asks for the hooks above

    bool applyTransform(const QTransform& transform);
    void setHandlePath(int handleSize);
    /// Takes the handle path of a record, made on demand if that makes the same path.
    void settleHandlePath(const QByteArray& record);

    int m_stamp;
    ObjectType m_type;
    int m_id;
    bool m_locked = false;
    double m_handleScale = 1;
    LineStyle m_lineStyle = LineStyle::Solid;
    double m_transparence = 1;
    EmbeddedFile m_linker;
    LinkerType m_linkerType = LinkerType::Web;
    LinkerTrigger m_linkerTrigger = LinkerTrigger::IconClick;
    HandleFrame m_frame{*this};
    QPointer<ObjectRelay> m_relay;
    QPainterPath m_handlePath; ///< unless it is made on demand
    int m_handleSize = 0;      ///< what the path is made with on demand; 0 when it is kept
    bool m_handlesOnDemand = false;
};

using ObjectList = QList<BaseObject*>;

/// The smallest rectangle that holds the scene rectangles of all the objects.
QRectF unitedSceneRect(const ObjectList& objects);
