/*
 * Holds the current tool and the drawing settings and keeps all pages of the lesson in step with
 * them. A command sets a mode or a value here; enterMode then gives the mode to every page, and
 * handOut the settings. A page that joins later gets both through applyPageSettings. The page's
 * colour and picture are the exception: they go straight to the current page's background and
 * aren't kept here.
 */
#include "views/ToolSettings.h"

#include "elements/strokes/PenKinds.h"
#include "foundation/CommandTable.h"
#include "pages/PageScene.h"
#include "views/DrawingDefaults.h"
#include "views/lesson/Lesson.h"

namespace {
// The pens are in the table of pens.
constexpr std::pair<ActionId, ToolMode> kModeCommands[] = {
    {ActionId::ObjectEraser, ToolMode::ObjectEraser},
    {ActionId::PointEraser, ToolMode::PointEraser},
    {ActionId::LargePointEraser, ToolMode::LargePointEraser},
    {ActionId::PictureEraser, ToolMode::PictureEraser},
    {ActionId::InsertTable, ToolMode::Table},
    {ActionId::FreeMove, ToolMode::FreeMove},
    {ActionId::IdleTool, ToolMode::Idle},
    {ActionId::Select, ToolMode::Select},
};

constexpr std::pair<ActionId, FigureKind> kFigureCommands[] = {
    {ActionId::Quadrilateral, FigureKind::Rectangle},
    {ActionId::Square, FigureKind::Square},
    {ActionId::Ellipse, FigureKind::Ellipse},
    {ActionId::Circle, FigureKind::Circle},
    {ActionId::Triangle, FigureKind::Triangle},
    {ActionId::Star, FigureKind::Star},
    {ActionId::Pentagon, FigureKind::Pentagon},
    {ActionId::Hexagon, FigureKind::Hexagon},
    {ActionId::Cube, FigureKind::Cuboid},
    {ActionId::Cone, FigureKind::Cone},
    {ActionId::Cylinder, FigureKind::Cylinder},
    {ActionId::TriangularPyramid, FigureKind::TriangularPyramid},
    {ActionId::SquarePyramid, FigureKind::SquarePyramid},
};

// Two commands may share a kind: Line and StraightLine both draw a straight line.
constexpr std::pair<ActionId, LineKind> kLineCommands[] = {
    {ActionId::Line, LineKind::Straight},        {ActionId::StraightLine, LineKind::Straight},
    {ActionId::Arrow, LineKind::Arrow},          {ActionId::Arc, LineKind::Curved},
    {ActionId::Polyline1, LineKind::Elbow},      {ActionId::Polyline2, LineKind::ThreeSegment},
    {ActionId::Polyline3, LineKind::TwoSegment},
};

// Pens and figures keep separate line styles, so each style has a command for either. One row
// holds both, and addCommands enters it twice.
constexpr struct
{
    LineStyle style;
    ActionId forPens;
    ActionId forFigures;
} kStyleCommands[] = {
    {LineStyle::Solid, ActionId::PenSolid, ActionId::FigureSolid},
    {LineStyle::Dash, ActionId::PenDash, ActionId::FigureDash},
    {LineStyle::Dot, ActionId::PenDot, ActionId::FigureDot},
    {LineStyle::DashDot, ActionId::PenDashDot, ActionId::FigureDashDot},
    {LineStyle::DashDotDot, ActionId::PenDashDotDot, ActionId::FigureDashDotDot},
};
} // namespace

ToolSettings::ToolSettings(Lesson& lesson, QObject* parent) : QObject(parent), m_lesson(lesson)
{
    m_settings.penTexture.load(":/UI/new/texture1.bmp");
    m_settings.penObject.load(":/UI/new/objpen1.png");
    // A joining page has missed all earlier changes, so it is brought up to date at once.
    connect(&lesson, &Lesson::pageJoined, this, &ToolSettings::applyPageSettings);
}

void ToolSettings::addCommands(CommandTable& commands)
{
    // The pens' commands come from the table of pens, so a pen added there gets its command
    // without a change here.
    for (const PenKind& pen : penKinds())
        commands.add(pen.action, [this, mode = penModeOf(pen.type)] { setToolMode(mode); });
    for (const auto& entry : kModeCommands)
        commands.add(entry.first, [this, entry] { setToolMode(entry.second); });
    for (const auto& entry : kFigureCommands)
        commands.add(entry.first, [this, entry] { setFigureKind(entry.second); });
    for (const auto& entry : kLineCommands)
        commands.add(entry.first, [this, entry] { setLineKind(entry.second); });
    for (const auto& entry : kStyleCommands) {
        commands.add(entry.forPens, [this, entry] { setLineStyle(entry.style); });
        commands.add(entry.forFigures, [this, entry] { setFigureLineStyle(entry.style); });
    }
    // The lambda captures this and not the mode, so it takes up the pen that was used last when
    // the command runs, not the one known at start-up. The eraser's works alike.
    commands.add(ActionId::LastPen, [this] { setToolMode(m_lastPenMode); });
    commands.add(ActionId::LastEraser, [this] { setToolMode(m_lastEraserMode); });
}

void ToolSettings::setToolMode(ToolMode mode)
{
    // The signal goes out before enterMode, while the pages still have the pen. Changing from one
    // pen to another isn't putting it down.
    if (isPenMode(m_toolMode) && !isPenMode(mode))
        emit penPutDown();
    // The last pen and the last eraser are remembered apart, so using one doesn't lose the other,
    // and a tool such as Select changes neither.
    if (isPenMode(mode))
        m_lastPenMode = mode;
    if (isEraserMode(mode))
        m_lastEraserMode = mode;
    enterMode(mode);
}

void ToolSettings::setFigureKind(FigureKind kind)
{
    // The kind is set before the mode, so the figure tool doesn't start with the previous kind.
    // setLineKind keeps the same order.
    change(m_settings.figureKind, kind);
    enterMode(ToolMode::Figure);
}

void ToolSettings::setLineKind(LineKind kind)
{
    change(m_settings.lineKind, kind);
    enterMode(ToolMode::Line);
}

void ToolSettings::enterMode(ToolMode mode)
{
    const ToolMode oldMode = std::exchange(m_toolMode, mode);
    // The tool belongs to the whole lesson, so pages out of sight get it too and a switch keeps
    // it.
    for (PageScene* page : m_lesson.pages())
        page->setToolMode(mode);
    // The signal is sent only on entering or leaving TwoPens. Choosing TwoPens again, or changing
    // between two other tools, leaves the divider alone.
    if ((oldMode == ToolMode::TwoPens) != (mode == ToolMode::TwoPens))
        emit dividerChanged();
}

void ToolSettings::readConfig()
{
    const DrawingDefaults defaults = DrawingDefaults::load();
    m_settings.penWidth = defaults.penWidth;
    m_settings.penColor = defaults.penColor;
    m_lesson.setFillType(defaults.fillType);
    // Writing to m_settings doesn't reach the pages that are already there, so they are handed the
    // new values here.
    handOut();
}

void ToolSettings::applyPageSettings(PageScene* page) const
{
    page->setSettings(m_settings);
    page->setToolMode(m_toolMode);
}

void ToolSettings::changePageColor(const QColor& color)
{
    m_lesson.currentPage()->background().setBackgroundColor(color);
}

void ToolSettings::changePageImage(const QPixmap& pix)
{
    m_lesson.currentPage()->background().setBackgroundImage(pix);
}

// The colour is changed in place and then handed out, so it must be one of the colours in
// m_settings for the pages to see it. The percentage is held within 0 and 100: 30 gives an alpha
// of 255 * 70 / 100 = 178, rounded down, and 120 counts as 100 and gives 0.
void ToolSettings::changeTransparency(QColor& color, int percent)
{
    color.setAlpha(255 * (100 - std::clamp(percent, 0, 100)) / 100);
    handOut();
}

void ToolSettings::handOut()
{
    for (PageScene* page : m_lesson.pages())
        page->setSettings(m_settings);
}
