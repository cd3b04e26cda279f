/*
 * Builds a fixed row of buttons beside a logo and lets the whole bar be dragged and folded. The
 * constructor fills the row from one table, and each button's click leaves as actionClicked with
 * its id. The mouse handlers share the point where the bar was gripped, move the bar with the
 * pointer, and on release decide whether the gesture was a click on the logo. Both a drag and a
 * fold end in moveWithinParent(), which keeps the bar inside its parent.
 */
#include "views/overlay/FoldableToolbar.h"

#include "foundation/UiText.h"
#include "foundation/widgets/ToolbarEx.h"

#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kHeight = 60;
constexpr int kClickReach = 10;

enum class Role { Tool, Command, Slide };

constexpr struct
{
    ActionId id;
    const char* icon;
    const char* text;
    Role role;
} kButtons[] = {
    {ActionId::Pencil, ":/UI/new/trans_pen.png", "铅笔", Role::Tool},
    {ActionId::Highlighter, ":/UI/new/trans_pen1.png", "荧光笔", Role::Tool},
    {ActionId::LargePointEraser, ":/UI/new/trans_eraser.png", "橡皮", Role::Tool},
    {ActionId::Screenshot, ":/UI/new/trans_capture.png", "截图", Role::Command},
    {ActionId::PreviousPage, ":/UI/new/trans_last.png", "上一页", Role::Slide},
    {ActionId::NextPage, ":/UI/new/trans_next.png", "下一页", Role::Slide},
    {ActionId::Exit, ":/UI/new/trans_close.png", "关闭", Role::Command},
};

constexpr auto kStyle =
    "QLabel, QToolBar, QToolButton { background: transparent; border: 0px; padding: 0px; margin: "
    "0px; }"
    "QToolButton:checked, QToolButton:pressed { background: #c4dcf5; border-radius: 8px; }";
} // namespace

FoldableToolbar::FoldableToolbar(Buttons buttons, QWidget* parent)
    : QWidget(parent), m_logo(new QLabel(this)), m_row(new ToolbarEx(this)),
      m_expandedWidth(buttons == Buttons::Drawing ? 400 : 512)
{
    setStyleSheet(kStyle);
    m_logo->setPixmap(QPixmap(":/UI/new/trans_logo.png"));
    m_logo->setScaledContents(true);
    m_logo->setGeometry(0, 0, kHeight, kHeight);

    auto* tools = new QActionGroup(this);
    for (const auto& button : kButtons) {
        // The drawing bar leaves out the two page buttons, so its row is 400 - 60 = 340 pixels
        // wide against 452 with them.
        if (button.role == Role::Slide && buttons != Buttons::DrawingAndSlides)
            continue;
        QAction* action =
            m_row->addAction(QIcon(button.icon), uiText(button.id, button.text), button.id);
        // The group is exclusive, so checking one tool unchecks the one before; commands are not
        // checkable.
        if (button.role == Role::Tool)
            tools->addAction(action)->setCheckable(true);
        // The reference stays valid because the table has static storage.
        connect(action, &QAction::triggered, this,
                [this, &button] { emit actionClicked(button.id); });
    }
    // setChecked() emits no triggered(), so this only marks the pencil, which is also SketchView's
    // starting tool.
    tools->actions().constFirst()->setChecked(true);
    m_row->setIconSize({60, 48});
    m_row->layout()->setSpacing(0);
    m_row->layout()->setContentsMargins(0, 0, 0, 0);
    m_row->setGeometry(kHeight, 4, m_expandedWidth - kHeight, kHeight - 8);
    resize(m_expandedWidth, kHeight);
}

// The folded state is the width itself: a square of 60 pixels shows the logo and clips the row,
// which begins at x = 60.
bool FoldableToolbar::isFolded() const
{
    return width() == kHeight;
}

void FoldableToolbar::setFolded(bool folded)
{
    resize(folded ? kHeight : m_expandedWidth, kHeight);
    // Unfolding may need room: at x = 1860 in a parent 1920 wide, a bar of 512 goes back to x =
    // 1408.
    moveWithinParent(pos());
    emit iconClicked(folded);
}

// A bar that left the screen would take the close button with it.
void FoldableToolbar::moveWithinParent(const QPoint& pos)
{
    // A parent smaller than the bar would give a negative limit, and std::clamp needs its upper
    // bound not below the lower.
    const QSize room = (parentWidget()->size() - size()).expandedTo({0, 0});
    move(std::clamp(pos.x(), 0, room.width()), std::clamp(pos.y(), 0, room.height()));
}

void FoldableToolbar::mousePressEvent(QMouseEvent* event)
{
    m_grip = event->pos();
    // Kept in the parent's coordinates, because the bar follows the pointer and the position
    // within the bar hardly changes during a drag.
    m_pressInParent = mapToParent(event->pos());
}

void FoldableToolbar::mouseMoveEvent(QMouseEvent* event)
{
    moveWithinParent(parentWidget()->mapFromGlobal(event->globalPos()) - m_grip);
}

void FoldableToolbar::mouseReleaseEvent(QMouseEvent* event)
{
    // A shift of 9 pixels still counts as a click, one of 10 is a drag.
    if (QLineF(m_pressInParent, mapToParent(event->pos())).length() < kClickReach
        && m_logo->geometry().contains(event->pos()))
        setFolded(!isFolded());
}

void FoldableToolbar::paintEvent(QPaintEvent*)
{
    // A plate, since the icons may lie over any slide or window.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(53, 80, 95));
    painter.setBrush(QColor(244, 248, 251));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}
