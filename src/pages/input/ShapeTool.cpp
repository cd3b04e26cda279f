/*
 * Adds a shape to the page at the press and then reshapes that same object until the pointer
 * lifts. release() makes the last change and leaves the ending to finish(), which can also come
 * without a release. The shape then stays as it was last drawn and is announced all the same.
 */
#include "pages/input/ShapeTool.h"

#include "elements/shapes/FigureObject.h"
#include "elements/shapes/LineObject.h"
#include "elements/shapes/TableObject.h"
#include "foundation/Geometry.h"
#include "pages/FigureMaker.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"

bool ShapeTool::press(const Pointer& pointer)
{
    m_pressPoint = pointer.pos;
    const FigureMaker maker(m_page, m_editor);
    const DrawingSettings& settings = m_page.settings();
    std::unique_ptr<BaseObject> shape;
    if (m_page.toolMode() == ToolMode::Figure)
        shape = maker.createFigure(settings.figureKind, {pointer.pos, QSizeF(0, 0)},
                                   FigureMaker::Look::Figure);
    else if (m_page.toolMode() == ToolMode::Line)
        shape = maker.createLine(settings.lineKind, pointer.pos, pointer.pos);
    else
        shape = maker.createTable(pointer.pos);
    // Taken before the move below, which empties the owning pointer.
    m_currentItem = shape.get();
    m_editor.pushAddObject(std::move(shape), false);
    return true;
}

void ShapeTool::move(const Pointer& pointer)
{
    // A line keeps its start and moves its end; the others get the box between press and pointer.
    if (auto* line = qobject_cast<LineObject*>(m_currentItem))
        line->setEndPoint(pointer.pos);
    else
        m_editor.setRectCommand(m_currentItem, normalizedRect(m_pressPoint.x(), m_pressPoint.y(),
                                                              pointer.pos.x(), pointer.pos.y()));
}

void ShapeTool::release(const Pointer& pointer)
{
    move(pointer);
    finish();
    if (m_page.toolMode() == ToolMode::Table)
        m_page.setToolMode(ToolMode::Select);
}

void ShapeTool::finish()
{
    // Cleared before the signal, so a second finish(), even one from a listener, doesn't announce
    // the shape again.
    BaseObject* shape = std::exchange(m_currentItem, nullptr);
    if (!shape)
        return;
    if (auto* table = qobject_cast<TableObject*>(shape))
        table->finishDrawing();
    m_page.markChanged(PageChange::Kept | PageChange::Drawn);
    emit shapeFinished(shape);
}
