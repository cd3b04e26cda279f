/*
 * Joins a formula's MathML text to the MmlDocument that draws it. The text is what gets saved,
 * even when the document refuses it, while the size of the rectangle comes from the laid-out
 * formula and is fetched anew at each setRect().
 */
#include "elements/formulas/MathObject.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

namespace {
constexpr int kMinPointSize = 8;
} // namespace

MathObject::MathObject(QGraphicsItem* parent) : BoxObject(ObjectType::Math, parent) {}

bool MathObject::setContent(const QString& mathml)
{
    m_mathML = mathml;
    update();
    return m_mmlDocument.setContent(mathml);
}

void MathObject::setFontSize(int points)
{
    if (points < kMinPointSize)
        return;
    m_mmlDocument.setBaseFontPointSize(points);
    update();
}

void MathObject::setRect(const QRectF& rect)
{
    BoxObject::setRect({rect.topLeft(), m_mmlDocument.size()});
}

void MathObject::save(RecordWriter& out) const
{
    BoxObject::save(out);
    out << m_mathML;
}

void MathObject::load(RecordReader& in)
{
    BoxObject::load(in);
    setContent(in.read<QString>());
    // The record holds no size. Without this, a loaded formula would keep MmlDocument's initial 16
    // points.
    setFontSize(kPointSize);
}

void MathObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Here, because a record and the end of a replay change the colour without setColor().
    m_mmlDocument.setForegroundColor(m_color);
    m_mmlDocument.paint(*painter, m_rect);
    BoxObject::paint(painter, option, widget);
}
