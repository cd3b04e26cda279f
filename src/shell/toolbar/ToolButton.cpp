/*
 * Sizes and paints the tool bar's buttons itself instead of leaving that to the style, and turns
 * touches into mouse clicks. Command buttons come from a CommandButton row, while tile(),
 * swatch(), moreTile() and number() make small fixed-size ones through the same private
 * constructor. sizeHint() and paintEvent() share the icon size, padding and gap, so a change to
 * the layout must be made in both. event() posts mouse events that QToolButton then handles as
 * usual.
 */
#include "shell/toolbar/ToolButton.h"

#include "foundation/UiText.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStyle>
#include <QTouchEvent>

namespace {
constexpr int kPadding = 3;
constexpr int kCaptionGap = 10;
constexpr QColor kCaptionColor(38, 56, 68);
constexpr QColor kTileOutline(53, 80, 95, 70);
constexpr QColor kHoverTint(76, 155, 232, 30);
constexpr QColor kMarkTint(76, 155, 232, 70);
constexpr QColor kMarkOutline(76, 155, 232);
} // namespace

QString ToolButton::caption(const char* text)
{
    // Looked up in the MainToolbar context, so translations of these texts must be filed under
    // that name and not under this class.
    return QCoreApplication::translate("MainToolbar", text);
}

ToolButton::ToolButton(const QString& name)
{
    setObjectName(name);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize({kIconSize, kIconSize});
    // Without this attribute Qt sends the button no touch events, and event() would see only mouse
    // input.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

ToolButton::ToolButton(const CommandButton& entry, Qt::ToolButtonStyle style)
    : ToolButton(entry.name)
{
    // Every row of the tool bar becomes a button before the windows take their texts.
    if (entry.text)
        nameCommand(entry.id, QString::fromUtf8(entry.text));
    setToolButtonStyle(style);
    setText(caption(entry.caption));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (entry.icon)
        setIcon(QIcon(picturePath(entry.icon)));
}

ToolButton* ToolButton::tile(const QString& name, const QString& icon, const QBrush& fill)
{
    auto* button = new ToolButton(name);
    button->m_fill = fill;
    button->setFixedSize(kIconSize, kIconSize);
    if (!icon.isEmpty())
        button->setIcon(QIcon(picturePath(icon)));
    return button;
}

ToolButton* ToolButton::swatch(const QString& name, const QColor& color)
{
    return tile(name, color == Qt::white ? "white.png" : "", color);
}

ToolButton* ToolButton::moreTile(const QString& name)
{
    return tile(name, "9.png", QColor(200, 200, 200));
}

ToolButton* ToolButton::number(const QString& name, const QString& text)
{
    QLinearGradient fill(0, 0, 0, kIconSize);
    fill.setStops({{0, {226, 236, 241}}, {0.3, {255, 200, 120}}, {1, {255, 190, 130}}});
    ToolButton* button = tile(name, {}, fill);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setText(text);
    constexpr int kLongestInASquare = 3;
    // "90%" has three characters and keeps the 32-pixel square; "100%" has four and widens to 40.
    if (text.size() > kLongestInASquare)
        button->setFixedWidth(40);
    return button;
}

QSize ToolButton::sizeHint() const
{
    const QSize label = fontMetrics().size(0, text());
    const QSize padding(2 * kPadding, 2 * kPadding);
    switch (toolButtonStyle()) {
    case Qt::ToolButtonTextUnderIcon:
        // A label 60 wide and 15 high gives 66 x 53: the larger of 60 and 32 + 10, then 32 + 15,
        // with 6 of padding each way.
        return QSize(std::max(label.width(), kIconSize + kCaptionGap), kIconSize + label.height())
               + padding;
    case Qt::ToolButtonTextBesideIcon:
        return QSize(kIconSize + 2 * kCaptionGap + label.width(), kIconSize) + padding;
    default:
        return iconSize();
    }
}

bool ToolButton::event(QEvent* event)
{
    // Qt turns only the first finger in a window into a mouse, and that one may be writing.
    const auto click = [&](QEvent::Type type, Qt::MouseButtons held) {
        const QPointF point = static_cast<QTouchEvent*>(event)->touchPoints().first().pos();
        // Posted, since a click may run a dialog and the other fingers' events must not wait.
        QCoreApplication::postEvent(
            this, new QMouseEvent(type, point, Qt::LeftButton, held, Qt::NoModifier));
        // Accepting the TouchBegin makes this button receive the rest of that touch, up to its
        // TouchEnd.
        event->accept();
        return true;
    };
    switch (event->type()) {
    case QEvent::TouchBegin:
        return click(QEvent::MouseButtonPress, Qt::LeftButton);
    case QEvent::TouchEnd:
        return click(QEvent::MouseButtonRelease, Qt::NoButton);
    case QEvent::TouchUpdate:
        return true;
    case QEvent::TouchCancel:
        // Lifts the button without a release event, so a cancelled touch doesn't click.
        setDown(false);
        return true;
    default:
        return QToolButton::event(event);
    }
}

void ToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted from back to front: fill, mark or hover tint, picture, text. The tints are
    // translucent, so a swatch's colour shows through its mark.
    if (m_fill.style() != Qt::NoBrush)
        paintPlate(painter, m_fill, kTileOutline);
    if (isChecked() || isDown())
        paintPlate(painter, kMarkTint, kMarkOutline);
    else if (underMouse())
        paintPlate(painter, kHoverTint, Qt::NoPen);

    QRect iconArea = rect();
    QRect textArea = rect();
    Qt::Alignment textAlignment = Qt::AlignCenter;
    if (toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
        // Centres icon and text as one block. In a button 64 high with a hint of 53, top is 5 + 3
        // = 8, so the icon covers 8 to 40 and the text starts at 40.
        const int top = (height() - sizeHint().height()) / 2 + kPadding;
        iconArea = {0, top, width(), kIconSize};
        textArea = {0, top + kIconSize, width(), fontMetrics().height()};
    } else if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
        iconArea.setWidth(kIconSize + 2 * kCaptionGap);
        textArea.setLeft(iconArea.width());
        textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
    const QPixmap picture = icon().pixmap(window()->windowHandle(), iconSize());
    style()->drawItemPixmap(&painter, iconArea, Qt::AlignCenter, picture);
    painter.setPen(kCaptionColor);
    painter.drawText(textArea, int(textAlignment) | Qt::TextDontClip, text());
}

void ToolButton::paintPlate(QPainter& painter, const QBrush& brush, const QPen& outline) const
{
    painter.setPen(outline);
    painter.setBrush(brush);
    // Moved in by half a pixel so that a line one pixel wide covers whole pixels and isn't cut off
    // at the edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                            kCornerRadius);
}
