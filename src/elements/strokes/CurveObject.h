#pragma once

#include "elements/BaseObject.h"
#include "elements/VisibleArea.h"
#include "elements/strokes/DeviceInk.h"
#include "foundation/records/StoredPath.h"
#include "foundation/records/StoredPicture.h"

/// A pencil stroke, and the base of the other pens' strokes.
///
/// While the pen is down the stroke shows nothing itself: the page has it draw each new segment
/// into the stroke buffer. finish() draws it once into a picture, which is what it paints from then
/// on.
class CurveObject : public BaseObject
{
    Q_OBJECT

public:
    explicit CurveObject(ObjectType type = ObjectType::Curve, QGraphicsItem* parent = nullptr);

    const QVector<QPointF>& points() const { return m_points; }
    QPointF lastPoint() const { return m_points.isEmpty() ? QPointF() : m_points.last(); }
    int lastPointTime() const { return m_lastPointTime; }
    bool isFinished() const { return m_finished; }

    /// How the pen's points are evened out as they come.
    enum class Smoothing {
        None,       ///< every point is kept as it is
        Trailing,   ///< averaged, so the stroke trails a little behind the pen
        CatchingUp, ///< averaged, and a point far ahead is added twice to catch up
    };
    virtual Smoothing smoothing() const { return Smoothing::CatchingUp; }
    /// A smoothed point closer than this to the last one is left out, but for the last.
    virtual double minStep() const { return 4; }
    /// False for a stroke that leaves something else in its place when it is finished.
    virtual bool joinsThePage() const { return true; }
    /// Whether each point carries the width of the pen there (see PackedPoint.h).
    virtual bool hasWidthsInPoints() const { return false; }

    virtual void addPoint(const QPointF& point);
    /// The box that the next paintIncrement() will touch.
    QRectF dirtyRect() const;
    /// Draws the segments that have not been drawn yet.
    void paintIncrement(QPainter* painter);
    virtual void finish();

    /// Drops every point but keeps the rectangle, so that a replay can draw the stroke again.
    void rebuild();

    /// Writes what is visible of the stroke as a PNG file that is named after its id and its place
    /// in the scene. False if that failed; a stroke without a picture writes nothing.
    bool saveRaster(const QString& folder) const;

    void setRect(const QRectF& rect) override;
    void setColor(const QColor& color) override;
    void setPenWidth(double width) override;
    void setLineStyle(LineStyle style) override;
    void setTransparence(double transparence) override;
    void eraseAt(const QRectF& square) override;
    void restoreAt(const QRectF& square) override;
    void releaseDecoded() const override;
    /// Which of `strokes` keep the hit path that their points give, weighed on every core. Reads
    /// the strokes alone, so the thread that owns them may read others meanwhile.
    static std::vector<char> weighHitPaths(const std::vector<const CurveObject*>& strokes);
    /// The same as releaseDecoded() for many strokes at once, such as those just read, with what
    /// weighHitPaths() found of them.
    static void releaseDecoded(const std::vector<const CurveObject*>& strokes,
                               const std::vector<char>& ofPoints);
    /// Has strokes about to be written make the hit paths that their points give, on every core;
    /// each keeps its own until it has written it.
    static void prepareToSave(const std::vector<const CurveObject*>& strokes);
    void addPicturesToShow(std::vector<StoredPicture>& pictures,
                           const QTransform& toDevice) const override;
    Restorer snapshot() override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;

    QPainterPath shape() const override;
    double hitReach() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QRectF paintedBounds() const override;

protected:
    // A pen of another style overrides some of these.
    virtual QPen pen() const;
    /// A stroke with fewer points shows nothing.
    virtual int fewestPoints() const { return 2; }
    /// The ink reaches about this far from the points, at most.
    virtual double inkWidth() const { return m_penWidth; }
    /// Where a stored point lies.
    virtual QPointF positionAt(int index) const { return m_points.at(index); }
    /// Draws the finished stroke, whose polyline is outline().
    virtual void drawWhole(QPainter& painter);
    /// Draws the segments from point `first` to the last one.
    virtual void drawSegments(QPainter& painter, int first);

    QPainterPath polylineFrom(int first) const;
    /// Called before the points or the ink width change, which the hit path and the outline may be
    /// made from.
    void keepHitPath();
    /// Draws the whole stroke anew when it has all its points, else its newest segment.
    void render();

    QRectF contentBounds() const override;
    QPainterPath outline() const override;
    StoredPath storedOutline() const override;

    QVector<QPointF> m_points; ///< not a QList, which would hold each point on the heap

private:
    /// The points' box, grown by how far their ink may reach.
    QRectF inkBox(int first, int last, double reach) const;
    QRectF inkBox(int first, int last) const;
    /// Whether the stroke is drawn as a pencil draws, which keeps its ink close to its points.
    bool drawsPencilInk() const;
    /// How far beyond its points a pencil's ink may reach.
    double pencilInkReach() const;
    /// Its ink, or else its picture and the pixel that rounding may add.
    QRectF inkRect() const;
    QRectF computeRect();
    QPainterPath hitPathOfPoints() const;
    StoredPath hitPath() const;
    /// Whether the hit path that is kept is the one that the points give. Reads only the stroke,
    /// so strokes may be asked on several threads.
    bool keepsHitPathOfPoints() const;
    void forgetHitPath() const;
    void setHitPath(const StoredPath& path);
    void showWhole();
    /// Keeps m_inkInset to what the stroke's state allows.
    void settleInkInset();
    /// The whole stroke from its points, as a full render draws it.
    void drawInk(QPainter& painter);

    VisibleArea m_visibleArea;
    // Asked for only where the pen is. When it is what the points give, it is made again on demand
    // and only its bounds are kept; a save about to write it has it made ahead.
    mutable StoredPath m_hitPath;
    // The small fields sit together, as a page holds thousands of strokes.
    mutable bool m_hitPathFromPoints = false;
    bool m_outlineFromPoints = false; ///< then m_outlinePath is empty, and the points give it
    bool m_finished = false;
    int m_lastPointTime = 0;
    /// How far inside the rectangle the ink stays, which is known only for a pencil's stroke that
    /// is drawn along its points; 0 for any other.
    float m_inkInset = 0;
    QRectF m_hitBounds;
    StoredPicture m_raster;
    DeviceInk m_deviceInk;  ///< m_raster's drawing for a finer screen
    int m_paintedCount = 0; ///< the index of the last point drawn into the stroke buffer
};
