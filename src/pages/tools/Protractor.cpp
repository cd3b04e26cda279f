/*
 * Implements a degree circle, half or full, with two movable arms and rings that answer to
 * different gestures. buildGeometry derives the body and the outline from the side and the form
 * and drops the cached picture, so a change to either has to go through it. hitTest tries the arms
 * and the menu button, then the rings from the hub outwards. Painting lays the angle text and the
 * arms over the cached body and scale, so moving an arm needs no new picture.
 */
#include "pages/tools/Protractor.h"

#include "foundation/UiText.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/tools/Markings.h"
#include "pages/tools/ToolPaths.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

namespace {
constexpr int kMinSide = 350;
constexpr int kMaxCacheSide = 4096;
/// Around the body. The ring that draws reaches as far to either side of the body's edge.
constexpr int kRim = 20;
constexpr int kOutlineRim = 16;
constexpr int kArmOverhang = 9;
/// The ring that carries the scale.
constexpr int kScaleWidth = 95;
constexpr int kHubRadius = 80;
constexpr int kMenuRadius = 15;
constexpr QRgb kArmColor = qRgb(173, 19, 24);
} // namespace

Protractor::Protractor() : Instrument(ToolType::Protractor)
{
    buildGeometry(kMinSide);
}

QString Protractor::angleText() const
{
    // The plain difference of the readings: on a full circle, arms at 10 and 350 show 340.0.
    return QString::number(std::abs(m_readings[1] - m_readings[0]), 'f', 1);
}

void Protractor::placeOn(const QSize& page)
{
    setPos(QPoint(page.width() / 3 - 50, page.height() / 3 - 50));
    // A page 1920 wide gives a side of 740, and so a body of 700 and a radius of 350.
    buildGeometry(page.width() / 3 + 100);
}

void Protractor::save(RecordWriter& out) const
{
    BaseTool::save(out);
    out << m_body << m_isFullCircle << pos();
}

void Protractor::load(RecordReader& in)
{
    BaseTool::load(in);
    const QRect body = readBody(in);
    in >> m_isFullCircle;
    // The saved body lacks the rim on both sides: a side of 350 is stored as 310 and comes back as
    // 350. The form must be read by now, since the outline depends on it.
    buildGeometry(body.width() + 2 * kRim);
    setPos(in.read<QPointF>());
}

void Protractor::buildGeometry(int side)
{
    side = std::clamp(side, kMinSide, kMaxCacheSide);
    resize(side, side);
    m_body.setRect(kRim, kRim, side - 2 * kRim, side - 2 * kRim);
    // paintInstrument renders anew only when the cache is too narrow, so after shrinking or a
    // change of form the old picture would stay.
    m_cache = {};

    const double reach = radius() + kOutlineRim;
    QPainterPath outline = disc(reach);
    if (!m_isFullCircle) {
        // A strip below the flat edge, matching the rim around the arc.
        outline.addRect(centre().x() - reach, centre().y(), 2 * reach, kOutlineRim);
        // An arm that stood in the lower half of a full circle goes to the end of the scale: 250
        // becomes 180.
        for (double& reading : m_readings)
            reading = std::min(reading, 180.0);
    }
    // The knobs end 9 + 8 = 17 units beyond the body, one more than the outline, so this rectangle
    // is reckoned from them.
    setOutline(outline, disc(radius() + kArmOverhang + kKnobRadius).boundingRect());
}

QPointF Protractor::pointAt(double reading, double distance) const
{
    // Reading 0 lies left of the centre; as y runs downwards, 90 lies above it.
    const double radians = qDegreesToRadians(reading);
    return centre() - QPointF(qCos(radians), qSin(radians)) * distance;
}

QLineF Protractor::arm(size_t index) const
{
    return {centre(), pointAt(m_readings[index], radius() + kArmOverhang)};
}

QPainterPath Protractor::disc(double discRadius) const
{
    // Qt counts angles counterclockwise from three o'clock, so this starts at nine o'clock and
    // runs clockwise over the top. Closing the half arc gives the flat edge.
    QPainterPath path = arcPath(centre(), discRadius, 180, m_isFullCircle ? -360 : -180);
    path.closeSubpath();
    return path;
}

QPointF Protractor::menuCentre() const
{
    return centre() - QPointF(0, 60);
}

QList<QPointF> Protractor::handles() const
{
    return {menuCentre()};
}

BaseTool::Grab Protractor::hitTest(const QPointF& pos)
{
    // The knobs lie over the outer ring, where a press would otherwise start a figure.
    for (size_t index : {0, 1}) {
        if (isNear(pos, arm(index).p2(), kKnobRadius))
            return armGrab(index);
    }
    // The button reaches 60 + 15 = 75 units from the centre, inside the hub of 80, so it has to be
    // tested before the hub.
    if (isNear(pos, menuCentre(), kMenuRadius))
        return {nullptr, [this](const Step& step) { popUpMenu(step.screenPos); }};
    // Each disc contains the smaller ones, so the order of the tests makes them rings. With a
    // radius of 350, a press slides up to 80, turns up to 255, scales up to 330 and draws up to
    // 370.
    if (disc(kHubRadius).contains(pos))
        return slideGrab();
    if (disc(radius() - kScaleWidth).contains(pos))
        return turnGrab(centre());
    if (disc(radius() - kRim).contains(pos))
        return scaleGrab();
    if (disc(radius() + kRim).contains(pos))
        return rimGrab(pos);
    return {};
}

BaseTool::Grab Protractor::armGrab(size_t index)
{
    return {[this, index](const Step& step) {
        double reading = QLineF(centre(), step.pos).angleTo(QLineF(centre(), pointAt(0, 1)));
        // Below the flat edge the arm snaps to the nearer end: 200 becomes 180, and 300 becomes 0.
        if (!m_isFullCircle)
            reading = reading > 270 ? 0 : std::min(reading, 180.0);
        m_readings[index] = reading;
        update();
    }};
}

BaseTool::Grab Protractor::scaleGrab()
{
    return {[this](const Step& step) {
        // A step that starts on the centre has no length to divide by.
        const double before = QLineF(centre(), step.lastPos).length();
        if (qFuzzyIsNull(before))
            return;
        const double factor = QLineF(centre(), step.pos).length() / before;
        transformAbout(centre(), QTransform::fromScale(factor, factor));
    }};
}

BaseTool::Grab Protractor::rimGrab(const QPointF& pos)
{
    // Summing the steps lets a figure grow past 180 degrees, where the angle between start and
    // pointer alone would be ambiguous.
    m_sweep = 0;
    const double start = QLineF(m_body.center(), pos).angle();
    return figureGrab([this, start](const Step& step) {
        m_sweep += sweptAngle(step, m_body.center());
        // The sweep is clockwise, but Qt's arcs count counterclockwise, hence the sign.
        return figure(start, -m_sweep);
    });
}

QPainterPath Protractor::figure(double start, double sweep) const
{
    const QPointF vertex = m_body.center();
    const int figureRadius = m_body.width() / 2;
    const QPainterPath arc = arcPath(vertex, figureRadius, start, sweep);
    if (m_figure == Figure::Arc)
        return arc;
    if (m_figure == Figure::Angle)
        return linesPath({{arc.elementAt(0), vertex}, {arc.currentPosition(), vertex}});
    QPainterPath sector(vertex);
    // arcTo first draws a line from the vertex to the start of the arc; closing the path adds the
    // other radius.
    sector.arcTo(squareAround(vertex, figureRadius), start, sweep);
    sector.closeSubpath();
    return sector;
}

void Protractor::popUpMenu(const QPoint& screenPos)
{
    // popup returns at once, so the menu lives on the heap and deletes itself when closed. With no
    // view it has no parent.
    auto* menu = new QMenu(scene()->views().value(0));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto addChoice = [this, menu](const QString& text, bool checked, const auto& choose) {
        QAction* action = menu->addAction(text, this, choose);
        action->setCheckable(true);
        action->setChecked(checked);
    };
    const auto addFigureChoice = [this, addChoice](const QString& text, Figure kind) {
        addChoice(text, m_figure == kind, [this, kind] { m_figure = kind; });
    };

    addFigureChoice(uiText(589, "Arc"), Figure::Arc);
    addFigureChoice(uiText(590, "Fan Shape"), Figure::Sector);
    addFigureChoice(uiText(591, "Angle"), Figure::Angle);
    addChoice(uiText(592, "Round"), m_isFullCircle, [this] {
        m_isFullCircle = !m_isFullCircle;
        // The side stays the same; the call rebuilds the outline, limits the arms and drops the
        // old picture.
        buildGeometry(int(size().width()));
        emit changed();
    });
    menu->addAction(uiText(587, "Close"), this, [this] { emit toolClose(this); });
    menu->popup(screenPos);
}

Markings Protractor::degreeScale() const
{
    const double outer = radius() - 2;
    const int span = m_isFullCircle ? 360 : 180;
    // On a full circle 360 would fall on 0.
    const int last = m_isFullCircle ? 359 : 180;
    const QPointF labelOffset(-10, m_isFullCircle ? 5 : -3);

    Markings scale;
    for (int reading = 0; reading <= last; ++reading) {
        const bool isNumbered = reading % 10 == 0;
        const int length = isNumbered ? 30 : reading % 5 == 0 ? 20 : 10;
        scale.addTick(pointAt(reading, outer), pointAt(reading, outer - length));
        if (!isNumbered)
            continue;
        // Two rows count in opposite directions: at reading 30 a half circle shows 30 and, further
        // in, 150.
        scale.addText(pointAt(reading, outer - 50) + labelOffset, QString::number(reading));
        scale.addText(pointAt(reading, outer - 80) + labelOffset, QString::number(span - reading));
        scale.addTick(pointAt(reading, outer - kScaleWidth), pointAt(reading, kHubRadius));
    }
    scale.addTick(centre(), pointAt(90, 10));
    if (m_isFullCircle)
        scale.addTick(pointAt(0, kHubRadius), pointAt(180, kHubRadius));
    return scale;
}

void Protractor::renderCache(int density)
{
    m_cache = QImage(size().toSize() * density, QImage::Format_ARGB32_Premultiplied);
    m_cache.fill(Qt::transparent);
    QPainter painter(&m_cache);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(density, density);

    paintBody(painter, disc(radius()));
    degreeScale().paint(painter);
    painter.drawPath(disc(kHubRadius));
    painter.drawPath(circlePath(menuCentre(), kMenuRadius));
    painter.setBrush(Qt::black);
    painter.drawPath(polygonPath({{-5, -7}, {-5, 7}, {10, 0}}).translated(menuCentre()));
}

void Protractor::paintInstrument(QPainter& painter)
{
    // An enlarged protractor gets a finer picture, so that its scale stays sharp.
    const int side = int(size().width());
    const double zoom =
        QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter.worldTransform());
    const int densest = kMaxCacheSide / side;
    // The 0.1 tolerates a slight enlargement: a zoom of 1.05 keeps density 1, while 1.3 gives 2.
    // The side never exceeds kMaxCacheSide, so the upper limit is at least 1.
    const int density = qCeil(std::clamp<double>(zoom - 0.1, 1, densest));
    // A finer picture than needed is kept and scaled down.
    if (m_cache.width() < side * density)
        renderCache(density);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_cache);

    Markings label;
    label.addText(centre() - QPointF(0, 20), angleText());
    label.paint(painter);
    for (size_t index : {0, 1})
        paintPin(painter, arm(index), kArmColor);
}
