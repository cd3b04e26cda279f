/*
 * Gives a text object an underlined font of 20 pixels and stores one more font after the text's
 * own record. A loaded font only replaces m_font and isn't applied to the text.
 */
#include "elements/content/LinkerObject.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

namespace {
QFont labelFont()
{
    constexpr int kPixelSize = 20;
    QFont font;
    font.setUnderline(true);
    font.setPixelSize(kPixelSize);
    return font;
}
} // namespace

LinkerObject::LinkerObject(QGraphicsItem* parent)
    : TextObject(ObjectType::Linker, labelFont(), parent), m_font(labelFont())
{
}

void LinkerObject::save(RecordWriter& out) const
{
    TextObject::save(out);
    out << m_font;
}

void LinkerObject::load(RecordReader& in)
{
    TextObject::load(in);
    in >> m_font;
}
