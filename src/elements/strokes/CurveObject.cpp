#include "elements/strokes/CurveObject.h"

#include "foundation/Clock.h"
#include "foundation/Geometry.h"
#include "foundation/Parallel.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr double kInkMargin = 5;
// How far a pencil's ink may spill beyond its round pen: one pixel of anti-aliasing, and less
// than one by which its picture is placed on whole pixels.
constexpr double kInkSpill = 2;
// The pixel that placing a picture on whole pixels may add at its edge.
constexpr double kRoundingPixel = 1;
constexpr double kHitSlack = 30;

// An empty clip path means "no clipping", so far specks keep a fully erased stroke invisible.
constexpr QRectF kSpecks[] = {{-100000, -100000, 1, 1}, {1000000, 100000, 1, 1}};

QImage blankImage(const QSizeF& size)
{
    if (!StoredPicture::isAllowedSize(size))
        return {};
    // Premultiplied, as StoredPicture paints.
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}
} // namespace

CurveObject::CurveObject(ObjectType type, QGraphicsItem* parent) : BaseObject(type, parent)
{
    m_penWidth = 3;
    makeHandlesOnDemand();
}

void CurveObject::addPoint(const QPointF& point)
{
    keepHitPath();
    m_lastPointTime = elapsedMs();
    // A segment of no length draws nothing, but a tap should leave a dot.
    const bool isTap = m_points.size() == 1 && (point - m_points.first()).manhattanLength() < 1e-12;
    m_points.append(isTap ? point + QPointF(0.1, 0) : point);
    if (m_finished)
        render();
}

QRectF CurveObject::inkBox(int first, int last, double reach) const
{
    QPolygonF positions;
    for (int i = first; i <= last; ++i)
        positions << positionAt(i);
    return grown(positions.boundingRect(), reach);
}

QRectF CurveObject::inkBox(int first, int last) const
{
    return inkBox(first, last, inkWidth() + kInkMargin);
}

double CurveObject::pencilInkReach() const
{
    return m_penWidth / 2 + kInkSpill;
}

bool CurveObject::drawsPencilInk() const
{
    // A pencil draws its points' polyline with a round pen, whose ink stays within half the pen's
    // width of them. Other pens draw further.
    return objectType() == ObjectType::Curve;
}

QRectF CurveObject::dirtyRect() const
{
    const int last = m_points.size() - 1;
    if (last < 0)
        return {};
    const double reach =
        drawsPencilInk() ? pencilInkReach() + kRoundingPixel : inkWidth() + kInkMargin;
    return m_paintedCount < last ? inkBox(m_paintedCount, last, reach) : inkBox(0, 0, reach);
}

QRectF CurveObject::computeRect()
{
    BaseObject::setRect(inkBox(0, m_points.size() - 1));
    return m_rect;
}

void CurveObject::paintIncrement(QPainter* painter)
{
    const int last = m_points.size() - 1;
    if (m_points.size() < fewestPoints() || (last > 0 && m_paintedCount >= last))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    drawSegments(*painter, m_paintedCount);
    painter->restore();
    m_paintedCount = last;
}

void CurveObject::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_points.squeeze();
    m_paintedCount = std::max(m_points.size() - 1, 0);
    computeRect();
    showWhole();
    render();
}

void CurveObject::rebuild()
{
    if (m_points.isEmpty())
        return;
    keepHitPath();
    m_points.clear();
    m_outlinePath = QPainterPath();
    m_outlineFromPoints = false;
    m_raster = StoredPicture();
    m_deviceInk.drop();
    showWhole();
    settleInkInset();
    update();
}

void CurveObject::showWhole()
{
    QPainterPath path;
    path.addRect(m_rect);
    for (const QRectF& speck : kSpecks)
        path.addRect(speck);
    m_visibleArea.setPath(path);
}

QPen CurveObject::pen() const
{
    QPen pen = roundPen();
    applyLineStyle(pen);
    return pen;
}

QPainterPath CurveObject::polylineFrom(int first) const
{
    QPainterPath path(positionAt(first));
    for (int i = first + 1; i < m_points.size(); ++i)
        path.lineTo(positionAt(i));
    return path;
}

void CurveObject::drawWhole(QPainter& painter)
{
    painter.strokePath(outline(), pen());
}

QPainterPath CurveObject::outline() const
{
    return m_outlineFromPoints ? polylineFrom(0) : m_outlinePath;
}

StoredPath CurveObject::storedOutline() const
{
    if (!m_outlineFromPoints)
        return StoredPath(m_outlinePath);
    // Straight from the points: making the path first took as long as the rest of the record.
    const auto record =
        StoredPath::ofPolyline(int(m_points.size()), [this](int i) { return positionAt(i); });
    return record ? *record : StoredPath::ofBuiltPath(polylineFrom(0));
}

void CurveObject::drawSegments(QPainter& painter, int first)
{
    painter.setPen(pen());
    for (int i = first; i + 1 < m_points.size(); ++i)
        painter.drawLine(positionAt(i), positionAt(i + 1));
}

void CurveObject::render()
{
    const int last = m_points.size() - 1;
    if (!m_finished || m_points.size() < fewestPoints())
        return;
    const bool whole = last == m_paintedCount;
    const int first = whole ? 0 : std::max(last - 1, 0);
    // The whole polyline is made again from the points when it is asked for.
    m_outlinePath = whole ? QPainterPath() : polylineFrom(first);
    m_outlineFromPoints = whole;
    if (whole) {
        prepareGeometryChange();
        setHitPath(hitPathOfPoints());
    }
    if (whole || m_raster.isNull())
        m_raster = blankImage(m_rect.size());
    m_raster.paintOn([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-m_rect.topLeft());
        if (whole)
            drawWhole(painter);
        else
            drawSegments(painter, first);
    });
    m_deviceInk.drop();
    settleInkInset();
    update();
}

void CurveObject::settleInkInset()
{
    // An outline other than the points' polyline may draw elsewhere.
    const int last = int(m_points.size()) - 1;
    double inset = 0;
    if (drawsPencilInk() && m_finished && m_outlineFromPoints && m_points.size() >= fewestPoints()
        && inkBox(0, last) == m_rect)
        inset = std::max(inkWidth() + kInkMargin - pencilInkReach(), 0.0);
    if (float(inset) == m_inkInset)
        return;
    prepareGeometryChange();
    m_inkInset = float(inset);
}

void CurveObject::setRect(const QRectF& rect)
{
    if (StoredPicture::isAllowedSize(rect.size()))
        BaseObject::setRect(rect);
    settleInkInset();
}

void CurveObject::setColor(const QColor& color)
{
    BaseObject::setColor(color);
    render();
}

void CurveObject::setPenWidth(double width)
{
    keepHitPath();
    BaseObject::setPenWidth(width);
    if (m_finished && m_points.size() == m_paintedCount + 1) {
        const QRectF before = m_rect;
        setRect(inkBox(0, m_paintedCount));
        m_visibleArea.resize(before, m_rect);
    }
    render();
}

void CurveObject::setLineStyle(LineStyle style)
{
    BaseObject::setLineStyle(style);
    render();
}

void CurveObject::setTransparence(double transparence)
{
    BaseObject::setTransparence(transparence);
    render();
}

void CurveObject::eraseAt(const QRectF& square)
{
    m_visibleArea.erase(*this, square);
    updateInPlace();
}

void CurveObject::restoreAt(const QRectF& square)
{
    m_visibleArea.restore(*this, square);
    updateInPlace();
}

BaseObject::Restorer CurveObject::snapshot()
{
    return [this, restoreBase = BaseObject::snapshot(),
            state = std::tuple(m_points, m_outlineFromPoints, m_visibleArea, m_hitPath,
                               m_hitPathFromPoints, m_hitBounds, m_raster)] {
        restoreBase();
        std::tie(m_points, m_outlineFromPoints, m_visibleArea, m_hitPath, m_hitPathFromPoints,
                 m_hitBounds, m_raster) = state;
        m_deviceInk.drop();
        settleInkInset();
    };
}

void CurveObject::save(RecordWriter& out) const
{
    BaseObject::save(out);
    out << m_points << m_visibleArea.path() << hitPath() << m_raster << m_finished
        << m_paintedCount;
    if (m_hitPathFromPoints)
        m_hitPath = StoredPath(); // made ahead for this save alone
}

void CurveObject::load(RecordReader& in)
{
    QByteArray outline;
    loadKeepingOutline(in, outline);
    in >> m_points;
    // Compared as stored: QPainterPath's own comparison lets small differences pass. A sound
    // record is what its path would store.
    m_outlineFromPoints = !outline.isEmpty()
                          && StoredPath::isPolylineRecord(outline, int(m_points.size()),
                                                          [this](int i) { return positionAt(i); });
    if (!m_outlineFromPoints)
        m_outlinePath = RecordReader::pathOf(outline);
    m_visibleArea.setRecord(in.readPathRecord());
    setHitPath(in.read<StoredPath>());
    in >> m_raster >> m_finished >> m_paintedCount;
    m_deviceInk.drop();
    in.require(m_paintedCount >= 0);
    // A stroke is drawn into a picture of its rectangle's size.
    in.require(m_points.size() < 2 || m_rect.isEmpty()
               || StoredPicture::isAllowedSize(m_rect.size()));
    settleInkInset();
}

bool CurveObject::saveRaster(const QString& folder) const
{
    if (m_raster.isNull())
        return true;
    const QRect place = mapRectToScene(m_rect.toRect()).toRect();
    QImage image = blankImage(place.size());
    if (image.isNull())
        return false;
    QPainter painter(&image);
    painter.setTransform(sceneTransform() * QTransform::fromTranslate(-place.x(), -place.y()));
    m_visibleArea.draw(painter, m_rect, m_raster.imageToPaint());
    painter.end();
    const QString name = QString("%1-%2-%3-%4-%5.png")
                             .arg(objectId())
                             .arg(place.x())
                             .arg(place.y())
                             .arg(place.width())
                             .arg(place.height());
    return image.save(folder + '/' + name);
}

QRectF CurveObject::contentBounds() const
{
    if (m_hitBounds.isNull())
        return handleBounds();
    // Its ink, or else its picture and the pixel that rounding may add. The hit path reaches
    // up to some 20 points further, which would have every paint near the stroke draw it; a hit
    // path that reaches further than hitReach(), as one that came from elsewhere may, widens the
    // bounds by the rest.
    const QRectF ink = inkRect();
    const QRectF beyondReach = grown(m_hitBounds, -kLargestHitReach);
    return QRectF(
        QPointF(std::min(ink.left(), beyondReach.left()), std::min(ink.top(), beyondReach.top())),
        QPointF(std::max(ink.right(), beyondReach.right()),
                std::max(ink.bottom(), beyondReach.bottom())));
}

double CurveObject::hitReach() const
{
    return isSelected() || m_hitBounds.isNull() ? 0 : kLargestHitReach;
}

QRectF CurveObject::inkRect() const
{
    const double inset = m_inkInset;
    return grown(m_rect, kRoundingPixel - inset);
}

QRectF CurveObject::paintedBounds() const
{
    // The bounds may hold more of a hit path.
    return isSelected() ? boundingRect() : inkRect();
}

QPainterPath CurveObject::shape() const
{
    if (isSelected() || m_hitBounds.isNull())
        return handlePath();
    if (!m_hitPathFromPoints)
        return m_hitPath.path();
    // Kept while the page is shown, as an eraser asks again at every step.
    const QPainterPath path = hitPathOfPoints();
    m_hitPath = path;
    m_hitPathFromPoints = false;
    return path;
}

QPainterPath CurveObject::hitPathOfPoints() const
{
    QPainterPathStroker stroker;
    stroker.setWidth(inkWidth() + kHitSlack);
    return stroker.createStroke(polylineFrom(0));
}

StoredPath CurveObject::hitPath() const
{
    if (m_hitPathFromPoints && m_hitPath.isEmpty())
        return StoredPath::ofBuiltPath(hitPathOfPoints());
    return m_hitPath;
}

void CurveObject::setHitPath(const StoredPath& path)
{
    m_hitPath = path;
    m_hitPathFromPoints = false;
    m_hitBounds = path.isEmpty() ? QRectF() : path.controlPointRect();
}

void CurveObject::keepHitPath()
{
    if (m_hitPathFromPoints)
        setHitPath(hitPathOfPoints());
    if (std::exchange(m_outlineFromPoints, false))
        m_outlinePath = polylineFrom(0);
    settleInkInset();
}

bool CurveObject::keepsHitPathOfPoints() const
{
    return !m_hitPathFromPoints && !m_hitPath.isEmpty() && m_points.size() >= fewestPoints()
           && StoredPath::ofBuiltPath(hitPathOfPoints()).bytes() == m_hitPath.bytes();
}

void CurveObject::forgetHitPath() const
{
    m_hitPath = StoredPath();
    m_hitPathFromPoints = true;
}

void CurveObject::releaseDecoded() const
{
    m_raster.releaseDecoded();
    m_deviceInk.drop();
    // Out of sight, a stroke keeps its hit path only if its points no longer give it, as after
    // a point was added to a finished stroke, or when it came from elsewhere.
    if (keepsHitPathOfPoints())
        forgetHitPath();
}

void CurveObject::prepareToSave(const std::vector<const CurveObject*>& strokes)
{
    constexpr size_t kLeastEach = 8;
    forEachOnAllCores(strokes.size(), kLeastEach, [&](size_t i) {
        if (strokes[i]->m_hitPathFromPoints)
            strokes[i]->m_hitPath = StoredPath::ofBuiltPath(strokes[i]->hitPathOfPoints());
    });
}

std::vector<char> CurveObject::weighHitPaths(const std::vector<const CurveObject*>& strokes)
{
    // Making a stroke's hit path costs as much as reading the rest of it.
    std::vector<char> ofPoints(strokes.size());
    constexpr size_t kLeastEach = 8;
    forEachOnAllCores(strokes.size(), kLeastEach,
                      [&](size_t i) { ofPoints[i] = strokes[i]->keepsHitPathOfPoints(); });
    return ofPoints;
}

void CurveObject::releaseDecoded(const std::vector<const CurveObject*>& strokes,
                                 const std::vector<char>& ofPoints)
{
    for (size_t i = 0; i < strokes.size(); ++i) {
        strokes[i]->m_raster.releaseDecoded();
        strokes[i]->m_deviceInk.drop();
        if (ofPoints[i])
            strokes[i]->forgetHitPath();
    }
}

void CurveObject::addPicturesToShow(std::vector<StoredPicture>& pictures,
                                    const QTransform& toDevice) const
{
    // Enlarged, a stroke with its points draws its ink from them instead.
    if (!m_raster.isNull()
        && (DeviceInk::enlargement(toDevice) == 0 || m_points.size() < fewestPoints()))
        pictures.push_back(m_raster);
}

void CurveObject::drawInk(QPainter& painter)
{
    if (m_points.size() < fewestPoints())
        return;
    const QPainterPath outline = std::exchange(m_outlinePath, QPainterPath());
    const bool fromPoints = std::exchange(m_outlineFromPoints, true);
    drawWhole(painter);
    m_outlinePath = outline;
    m_outlineFromPoints = fromPoints;
}

void CurveObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // A stroke that has its points is drawn from them for a finer screen. One that lost them
    // to an undo of its points shows its picture, as ever.
    if (!m_raster.isNull()
        && (m_points.size() < fewestPoints()
            || !m_deviceInk.paint(*painter, m_rect, m_visibleArea,
                                  [this](QPainter& onImage) { drawInk(onImage); })))
        m_visibleArea.draw(*painter, m_rect, m_raster.imageToPaint());
    BaseObject::paint(painter, option, widget);
}
