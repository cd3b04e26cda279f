/*
 * Shows the current picture of a list across the panel's rectangle, with a centred row of round
 * buttons along the bottom edge: one for each picture and a last one with a plus. Drawing, hit
 * testing, bounds and the least width all rest on rowWidth() and buttonRect(), so they agree as
 * the list grows. A press on a button is claimed in hitHandle() and acted on in releaseHandle(),
 * which switches pictures or asks for a file. Pictures enter the list through addImage() or
 * load().
 */
#include "elements/content/ImageWindowObject.h"

#include "foundation/Geometry.h"
#include "foundation/UiText.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "foundation/widgets/MessageBoxes.h"
#include "platform/FileDialogs.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {
constexpr int kMaxPictures = 1000;
constexpr int kDialogTitleId = 553;

constexpr double kButtonSide = 22;
constexpr double kButtonPitch = 32;
constexpr double kRowHeight = 30;
constexpr double kRowMargins = 40;
constexpr double kPlusInset = 6;
constexpr int kNumberPointSize = 9;
} // namespace

ImageWindowObject::ImageWindowObject(QGraphicsItem* parent)
    : PanelObject(ObjectType::ImageWindow, parent)
{
}

void ImageWindowObject::addImage(const StoredPicture& picture)
{
    if (pictureCount() == kMaxPictures)
        return;
    changeContent([&] {
        // The bounds take in the button row, which grows with the list, so the scene must hear of
        // it before the list changes. The index is taken before the append, while the count still
        // equals the new picture's index. The rectangle is set again last, because the longer row
        // may need more width.
        prepareGeometryChange();
        m_current = pictureCount();
        m_pictures.append(picture);
        setRect(m_rect);
    });
}

QString ImageWindowObject::askImagePath()
{
    return platform::askOpenPath(nullptr, uiText(kDialogTitleId, "Image"), {},
                                 "image(*.png;*.jpg;*.bmp)");
}

void ImageWindowObject::openImage()
{
    // The page may go away while the dialog is open.
    const QPointer<ImageWindowObject> alive(this);
    const QString path = askImagePath();
    if (!alive || path.isEmpty())
        return;
    const StoredPicture picture = readPictureOrTell(path);
    // The object is checked again, since it may be gone by the time the reading returns.
    if (alive && !picture.isNull())
        addImage(picture);
}

double ImageWindowObject::rowWidth() const
{
    // One pitch for each picture, plus the last button without a gap: three pictures give 3 * 32 +
    // 22 = 118, so setRect() keeps the panel at least 158 wide.
    return kButtonPitch * pictureCount() + kButtonSide;
}

QRectF ImageWindowObject::buttonRect(int index) const
{
    return {m_rect.center().x() - rowWidth() / 2 + index * kButtonPitch,
            m_rect.bottom() - kRowHeight, kButtonSide, kButtonSide};
}

std::optional<int> ImageWindowObject::buttonAt(const QPointF& point) const
{
    for (int i = 0; i <= pictureCount(); ++i) {
        if (buttonRect(i).contains(point))
            return i;
    }
    return std::nullopt;
}

void ImageWindowObject::setRect(const QRectF& rect)
{
    PanelObject::setRect(
        {rect.topLeft(), QSizeF(std::max(rect.width(), rowWidth() + kRowMargins), rect.height())});
}

void ImageWindowObject::releaseDecoded() const
{
    for (const StoredPicture& picture : m_pictures)
        picture.releaseDecoded();
}

void ImageWindowObject::save(RecordWriter& out) const
{
    PanelObject::save(out);
    out << m_current << pictureCount();
    for (const StoredPicture& picture : m_pictures)
        out << picture;
}

void ImageWindowObject::load(RecordReader& in)
{
    PanelObject::load(in);
    in >> m_current;
    const int count = in.readCount();
    in.require(count <= kMaxPictures);
    for (int i = 0; i < count && in.ok(); ++i)
        m_pictures.append(in.read<StoredPicture>());
    // Only after the list is read is the count known that decides the least width.
    setRect(m_rect);
}

HandleCode ImageWindowObject::hitHandle(const QPointF& point) const
{
    const HandleCode code = PanelObject::hitHandle(point);
    // The panel's other handles win where they overlap a button.
    return code == HandleCode::Body && buttonAt(point) ? HandleCode::Own : code;
}

void ImageWindowObject::releaseHandle(const HandlePress& press,
                                      const QGraphicsSceneMouseEvent& event)
{
    if (!press.isOnOwnHandle()) {
        PanelObject::releaseHandle(press, event);
        return;
    }
    // The button is the one under the pointer at release, and a drag that began on a button does
    // nothing.
    const std::optional<int> button = buttonAt(event.pos());
    if (!button || !press.isClick(event.scenePos()))
        return;
    if (button == pictureCount())
        openImage();
    else if (button != m_current)
        changeContent([&] { m_current = *button; });
}

QRectF ImageWindowObject::contentBounds() const
{
    // The first and the last button span the whole row. The margin leaves room for their outline,
    // drawn with a pen 2 wide.
    return PanelObject::contentBounds() | grown(buttonRect(0) | buttonRect(pictureCount()), 2);
}

void ImageWindowObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                              QWidget* widget)
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->drawImage(m_rect.toRect(), m_pictures.value(m_current).image());
    paintButtons(*painter);
    painter->restore();
    PanelObject::paint(painter, option, widget);
}

void ImageWindowObject::paintButtons(QPainter& painter) const
{
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.setFont(QFont("宋体", kNumberPointSize));
    for (int i = 0; i < pictureCount(); ++i) {
        painter.drawEllipse(buttonRect(i));
        painter.drawText(buttonRect(i), Qt::AlignCenter, QString::number(i + 1));
    }
    const QRectF add = buttonRect(pictureCount());
    painter.drawEllipse(add);
    const QPoint centre(int(add.center().x()), int(add.center().y()));
    const int arm = int(kButtonSide / 2 - kPlusInset);
    painter.drawLine(centre - QPoint(arm, 0), centre + QPoint(arm, 0));
    painter.drawLine(centre - QPoint(0, arm), centre + QPoint(0, arm));
}
