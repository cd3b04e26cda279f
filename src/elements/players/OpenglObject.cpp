/*
 * Shows a 3-D model in a square item by issuing OpenGL calls in the middle of a QPainter's work.
 * Drags of the centre circle add up in m_turned, from which rotationX() and rotationZ() take the
 * angles that paintModel() uses. setRect() keeps the square's corner at the item's origin and puts
 * the offset into the item's position, which paintModel() relies on when it centres the model.
 */
#include "elements/players/OpenglObject.h"

#include "elements/content/CombineObject.h"
#include "foundation/Geometry.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kCentreHandleSize = 100;
constexpr double kMargins = 10;

/// Null when the painter is not OpenGL's, or that OpenGL lacks the fixed functions.
QOpenGLFunctions_1_1* functionsOf(const QPainter& painter)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || painter.paintEngine()->type() != QPaintEngine::OpenGL2)
        return nullptr;
    auto* gl = context->versionFunctions<QOpenGLFunctions_1_1>();
    return gl && gl->initializeOpenGLFunctions() ? gl : nullptr;
}
} // namespace

OpenglObject::OpenglObject(QGraphicsItem* parent) : BoxObject(ObjectType::Opengl, parent) {}

bool OpenglObject::isIn(const BaseObject* object)
{
    if (const auto* group = qobject_cast<const CombineObject*>(object))
        return std::any_of(group->parts().begin(), group->parts().end(), isIn);
    return object->objectType() == ObjectType::Opengl;
}

void OpenglObject::loadModel(const QString& path)
{
    m_file = EmbeddedFile(path, FileOrigin::Teacher);
    m_model.load(path);
    update();
}

void OpenglObject::setRect(const QRectF& rect)
{
    // The height is ignored: a rectangle 99.7 wide and 50 high becomes a square of 99.
    const double side = std::trunc(rect.width());
    BoxObject::setRect({0, 0, side, side});
    moveBy(rect.x(), rect.y());
}

void OpenglObject::save(RecordWriter& out) const
{
    BoxObject::save(out);
    m_file.write(out);
}

void OpenglObject::load(RecordReader& in)
{
    BoxObject::load(in);
    m_file.read(in);
    if (m_file.path().isEmpty())
        return;
    m_model.load(m_file.path());
    // Passes a copy, since setRect() still needs the old corner for moveBy() after the base class
    // has been given the new rectangle.
    setRect(QRectF(m_rect));
}

QRectF OpenglObject::centreSquare() const
{
    const int side = handleSide(kCentreHandleSize);
    const int half = side / 2;
    return {std::trunc(m_rect.center().x() - half), std::trunc(m_rect.center().y() - half),
            double(side), double(side)};
}

HandleCode OpenglObject::hitHandle(const QPointF& point) const
{
    return centreSquare().contains(point) ? HandleCode::Own : BoxObject::hitHandle(point);
}

bool OpenglObject::dragHandle(const HandlePress& press, const QPointF& from, const QPointF& to)
{
    if (!press.isOnOwnHandle())
        return BoxObject::dragHandle(press, from, to);
    // In scene units, two to a degree: 90 to the right adds 45 degrees to rotationZ(). Fractions
    // stay in the sum, so short drags aren't lost to rounding.
    m_turned += mapToScene(to) - mapToScene(from);
    update();
    return true;
}

QRectF OpenglObject::contentBounds() const
{
    return BoxObject::contentBounds() | centreSquare();
}

void OpenglObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    paintModel(*painter);
    if (isSelected()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::black);
        painter->drawEllipse(centreSquare());
        painter->restore();
    }
    BoxObject::paint(painter, option, widget);
}

void OpenglObject::paintModel(QPainter& painter) const
{
    QOpenGLFunctions_1_1* gl = functionsOf(painter);
    if (!gl || m_model.extent() <= 0)
        return;
    const double half = m_rect.width() / 2;
    // A square of 210 with a model of extent 4 gives (210 - 10) / 4 = 50.
    const double scale = (m_rect.width() - kMargins) / m_model.extent();

    painter.beginNativePainting();
    // Turned, the model would reach out of its frame over its neighbours: it is cut to the frame,
    // within whatever clip the painter already has.
    const QRect frame = painter.deviceTransform().mapRect(m_rect).toAlignedRect();
    const int deviceHeight =
        int(painter.device()->height() * painter.device()->devicePixelRatioF());
    // OpenGL counts rows from the bottom: on a device 1200 pixels high, a frame whose last row is
    // 299 starts at 900.
    QRect scissor(frame.x(), deviceHeight - frame.bottom() - 1, frame.width(), frame.height());
    const GLboolean wasScissored = gl->glIsEnabled(GL_SCISSOR_TEST);
    GLint before[4] = {};
    gl->glGetIntegerv(GL_SCISSOR_BOX, before);
    // The old box limits drawing just while the test is on; otherwise it says nothing about the
    // painter's clip.
    if (wasScissored)
        scissor &= QRect(before[0], before[1], before[2], before[3]);
    gl->glEnable(GL_SCISSOR_TEST);
    gl->glScissor(scissor.x(), scissor.y(), std::max(scissor.width(), 0),
                  std::max(scissor.height(), 0));
    gl->glPushMatrix();
    // These act on the vertices in reverse order: scaled, turned about z, then about x, and moved
    // to the square's middle last.
    gl->glTranslated(half, half, half);
    gl->glRotated(rotationX(), 1, 0, 0);
    gl->glRotated(rotationZ(), 0, 0, 1);
    gl->glScaled(scale, scale, scale);
    m_model.draw(*gl);
    gl->glPopMatrix();
    gl->glScissor(before[0], before[1], before[2], before[3]);
    if (!wasScissored)
        gl->glDisable(GL_SCISSOR_TEST);
    painter.endNativePainting();
}
