/*
 * Turns MathML into a picture by way of a small web page, and draws that picture. Setters only
 * drop the picture when something changes; size() and paint() fetch it through picture(), which
 * lays the formula out once and keeps the result.
 */
#include "elements/formulas/MmlDocument.h"

#include "elements/formulas/SafeMathMl.h"
#include "platform/WebEngine.h"

#include <QPainter>

namespace {
// Pixels of the picture to one of the page, so that an enlarged formula stays sharp.
constexpr int kOversampling = 2;
constexpr QSize kMaxSize(4096, 2048);

// Roots and tall brackets break without a math font. The padding holds what italics overhang.
constexpr char kPage[] = R"(<!DOCTYPE html>
<style>math { font-family: "DejaVu Math TeX Gyre" }</style>
<body style="margin: 0"><div style="display: inline-block; vertical-align: top; padding: 0.15em;
white-space: nowrap; font-size: %1pt; color: %2">%3</div>)";
} // namespace

bool MmlDocument::setContent(const QString& mathMl)
{
    m_markup = safeMathMl(mathMl);
    releasePicture();
    return !m_markup.isEmpty();
}

void MmlDocument::setBaseFontPointSize(int points)
{
    if (std::exchange(m_pointSize, points) != points)
        releasePicture();
}

void MmlDocument::setForegroundColor(const QColor& color)
{
    // MathObject sets the colour at every paint, so an unchanged one must not cost a new layout.
    if (std::exchange(m_color, color) != color)
        releasePicture();
}

QSize MmlDocument::size() const
{
    return picture().size() / kOversampling;
}

void MmlDocument::paint(QPainter& painter, const QRectF& room) const
{
    if (picture().isNull())
        return;
    const QSizeF whole = size();
    // The scaled size may be larger than the picture, and boundedTo() takes that back. A picture
    // of 200 by 100 shrinks to 100 by 50 in a room of 100 by 100, but stays as it is in one of 400
    // by 400.
    const QSizeF shown = whole.boundedTo(whole.scaled(room.size(), Qt::KeepAspectRatio));
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(room.topLeft().toPoint(), shown), picture());
    painter.restore();
}

const QImage& MmlDocument::picture() const
{
    // An unset value means not laid out yet, while a null image is a result too: it is kept, and
    // the layout isn't tried again until the picture is released.
    if (!m_picture)
        m_picture = m_markup.isEmpty() ? QImage() : layOut();
    return *m_picture;
}

QImage MmlDocument::layOut() const
{
    platform::WebEngine* engine = platform::webEngine();
    if (!engine)
        return {};
    // A single arg() call fills all the places in one pass, so a percent sign and digit in the
    // markup isn't taken for a place.
    return engine->renderFirstBox(
        QString(kPage).arg(QString::number(m_pointSize), m_color.name(), m_markup), kMaxSize,
        kOversampling);
}
