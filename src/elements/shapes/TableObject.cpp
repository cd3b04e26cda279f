/*
 * Turns rectangles, mouse input and cell commands into edits of one TableGrid and paints the
 * result. During drawing, setRect() builds the cells that fit the rectangle; finishDrawing() then
 * notes that rectangle and sizes the table to its cells. In editing mode press, move and release
 * share m_drag, and the grid's borders change only at the release. Changes to the cells' layout or
 * text run inside changeContent(), while a change of selection only repaints.
 */
#include "elements/shapes/TableObject.h"

#include "foundation/Geometry.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {
using Axis = TableGrid::Axis;

constexpr int kMaxDrawnCells = 20000; // more than fill the largest screen
constexpr int kTextInset = 5;
constexpr QRgb kSelectedCellColor = qRgba(255, 0, 0, 30);

QPen linePen(const QColor& color, int width)
{
    return {color, double(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QPoint originOf(const QRectF& rect)
{
    return {int(rect.x()), int(rect.y())};
}

// Only whole cells count: a box of 250 by 90 holds 3 by 2, and one of 200 by 30 holds 2 by 0.
QSize cellCountsOf(const QRectF& box)
{
    return {int(box.width() / TableGrid::kCellSize.width()),
            int(box.height() / TableGrid::kCellSize.height())};
}

/// The cells that finishing a drawing in `box` leads to: where they start and how many there are.
std::pair<QPoint, QSize> finishedGridOf(const QRectF& box)
{
    const QSize counts = cellCountsOf(box);
    return {originOf(box), counts.isEmpty() ? QSize(1, 1) : counts};
}
} // namespace

QLine TableObject::CellDrag::line() const
{
    const QLine& line = border->line;
    // Until the pointer moves, the border stays put instead of jumping to the pointer, so a mere
    // click on it changes nothing.
    if (to == from)
        return line;
    // With a limit of 100, dragging a border from x = 180 to 60 shifts it by max(60, 100) - 180 =
    // -80, so it stops at 100.
    return border->vertical ? line.translated(std::max(to.x(), border->limit) - line.x1(), 0)
                            : line.translated(0, std::max(to.y(), border->limit) - line.y1());
}

QRect TableObject::CellDrag::area() const
{
    // Joining two one-unit rectangles gives a valid band whichever way the pointer went, even for
    // a click without a move.
    return border ? QRect(line().p1(), line().p2()) : QRect(from, from) | QRect(to, to);
}

TableObject::TableObject(QGraphicsItem* parent) : BoxObject(ObjectType::Table, parent) {}

void TableObject::setRect(const QRectF& rect)
{
    if (!isAllowedRect(rect))
        return;
    const QRectF box = rect.normalized();
    const QSize counts = cellCountsOf(box);
    // Multiplied in 64 bits, as the product of two large counts can overflow an int. A refused
    // rectangle leaves the table as it was.
    if (qint64(counts.width()) * counts.height() > kMaxDrawnCells)
        return;

    // Only the first rectangle after finishing shelves the cells. Shelving again at a later step
    // would replace them with cells built on the way.
    if (m_finished && !m_shelved)
        m_shelved = m_grid;
    // The rectangle that built the finished cells, whether drawn in this run or read from a record,
    // where only the cells say what it was.
    if (m_shelved && finishedGridOf(box) == finishedGridOf(m_drawnRect)) {
        // Origin and counts decide, so 245 by 90 matches a drawn 250 by 90. Emptying the shelf
        // lets the next rectangle shelve these cells anew.
        m_grid = *std::exchange(m_shelved, std::nullopt);
        BoxObject::setRect(box);
        fitToCells();
        return;
    }

    if (counts == m_grid.counts())
        m_grid.moveTo(originOf(box));
    else
        m_grid.buildCells(originOf(box), counts);
    BoxObject::setRect(box);
}

void TableObject::finishDrawing()
{
    if (!std::exchange(m_finished, true)) {
        // Taken before fitToCells() changes m_rect: cells with bounds of 240 by 80 leave a
        // rectangle of 239 by 79, which would count as only 2 by 1.
        m_drawnRect = m_rect;
        if (cells().isEmpty())
            m_grid.buildCells(originOf(m_rect), {1, 1});
    }
    fitToCells();
}

void TableObject::fitToCells()
{
    QRectF rect = m_rect;
    if (!cells().isEmpty()) {
        const QPoint corner = m_grid.bounds().bottomRight();
        // The top left corner stays. QRect's bottom right is the last unit inside it, and a corner
        // left of or above the origin gives a size of 0, not a negative one.
        rect.setSize(QSizeF(corner.x() - rect.x(), corner.y() - rect.y()).expandedTo({0, 0}));
    }
    BoxObject::setRect(rect);
}

void TableObject::selectCells(const QRect& band)
{
    m_grid.selectCells(band);
    update();
}

void TableObject::clearCellSelection()
{
    m_grid.clearCellSelection();
    update();
}

void TableObject::mergeCells()
{
    changeContent([this] {
        if (hasManySelectedCells())
            m_grid.mergeCells();
    });
}

int TableObject::editSelectedCell(void (TableGrid::*edit)(Axis), Axis axis)
{
    // With nothing selected this is 0 as well, so 0 alone does not tell the caller that a cell was
    // edited.
    if (!hasOneSelectedCell())
        return selectedCellCount();
    changeContent([&] {
        if (hasOneSelectedCell()) // the signal may have ended a replay, and changed the cells
            (m_grid.*edit)(axis);
        fitToCells();
    });
    return 0;
}

int TableObject::breakRow()
{
    return editSelectedCell(&TableGrid::breakCell, Axis::Rows);
}

int TableObject::breakColumn()
{
    return editSelectedCell(&TableGrid::breakCell, Axis::Columns);
}

int TableObject::insertRow()
{
    return editSelectedCell(&TableGrid::insertAfterCell, Axis::Rows);
}

int TableObject::insertColumn()
{
    return editSelectedCell(&TableGrid::insertAfterCell, Axis::Columns);
}

int TableObject::deleteRow()
{
    return editSelectedCell(&TableGrid::deleteWithCell, Axis::Rows);
}

int TableObject::deleteColumn()
{
    return editSelectedCell(&TableGrid::deleteWithCell, Axis::Columns);
}

QRect TableObject::editCellRect() const
{
    const TableCell* cell = m_grid.editCell();
    return cell ? mapRectToScene(cell->span).toRect() : QRect();
}

QString TableObject::editCellText() const
{
    const TableCell* cell = m_grid.editCell();
    return cell ? cell->text : QString();
}

void TableObject::setEditCellText(const QString& text)
{
    if (m_grid.editCell() && text != editCellText())
        changeContent([&] { m_grid.setEditCellText(text); });
}

void TableObject::editNextCell()
{
    m_grid.setEditCell(m_grid.cellAfter(m_grid.editCell()));
    if (m_grid.editCell())
        emit tableText(this);
}

BaseObject::Restorer TableObject::snapshot()
{
    return [this, restoreBase = BoxObject::snapshot(),
            state = std::tuple(m_grid, m_finished, m_drawnRect, m_shelved)] {
        restoreBase();
        std::tie(m_grid, m_finished, m_drawnRect, m_shelved) = state;
        // The stored cells carry the selection they had when the snapshot was taken, which must
        // not show outside editing mode.
        if (!m_editMode)
            clearCellSelection();
    };
}

void TableObject::save(RecordWriter& out) const
{
    BoxObject::save(out);
    m_grid.write(out, m_finished);
}

void TableObject::load(RecordReader& in)
{
    BoxObject::load(in);
    m_grid.read(in, m_finished);
    if (m_rect.width() < 0 || m_rect.height() < 0)
        BoxObject::setRect({m_rect.topLeft(), TableGrid::kCellSize});
    // A replay of the log ends its drawing on a rectangle that builds these cells.
    const QSize counts = m_grid.counts();
    m_drawnRect = {m_rect.topLeft(), QSizeF(counts.width() * TableGrid::kCellSize.width(),
                                            counts.height() * TableGrid::kCellSize.height())};
}

void TableObject::setDrag(const std::optional<CellDrag>& drag)
{
    // Must come before m_drag changes, as contentBounds() takes in the drag and Qt has to be told
    // before the bounds differ.
    prepareGeometryChange();
    m_drag = drag;
    update();
}

void TableObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_editMode) {
        BoxObject::mousePressEvent(event);
    } else if (event->button() == Qt::LeftButton) {
        const QPoint point = event->pos().toPoint();
        setDrag(CellDrag{m_grid.findBorder(point), point, point});
        if (!m_drag->border)
            clearCellSelection();
    }
}

void TableObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The border stays as the press found it, so each move is measured from its original line and
    // not from the last step.
    if (m_drag)
        setDrag(CellDrag{m_drag->border, m_drag->from, event->pos().toPoint()});
    else
        BoxObject::mouseMoveEvent(event);
}

void TableObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_drag) {
        BoxObject::mouseReleaseEvent(event);
        return;
    }
    const CellDrag drag = *m_drag;
    setDrag(std::nullopt);
    if (!drag.border) {
        selectCells(drag.area());
    } else if (drag.line() != drag.border->line) {
        changeContent([&] {
            m_grid.moveBorder(*drag.border, drag.line());
            fitToCells();
        });
    }
}

void TableObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    const QPoint point = event->pos().toPoint();
    if (m_editMode) {
        m_grid.setEditCell(m_grid.cellAt(point));
        if (m_grid.editCell())
            emit tableText(this);
        return;
    }
    if (!isLocked()) {
        m_editMode = true;
        // The button is still down after a double click, so a band starts here and takes the moves
        // and the release that follow.
        setDrag(CellDrag{std::nullopt, point, point});
    }
    BoxObject::mouseDoubleClickEvent(event);
}

QVariant TableObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange && !value.toBool()) {
        m_editMode = false;
        setDrag(std::nullopt);
        clearCellSelection();
    }
    return BoxObject::itemChange(change, value);
}

QRectF TableObject::contentBounds() const
{
    // A cell's frame is drawn one unit beyond its last one.
    const QRectF bounds = grown(m_rect, 3);
    // A border dragged right or down may leave the table's rectangle, and its red line must still
    // be repainted there.
    return m_drag ? bounds | grown(m_drag->area(), 2) : bounds;
}

void TableObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(QFont("Tahoma", kTextPointSize));
    painter->setPen(m_editMode ? linePen(Qt::blue, 2) : linePen(m_color, 1));
    painter->setBrush(Qt::NoBrush);
    // During drawing the cells may fall short of the rectangle: 3 columns of 80 leave 10 of a
    // width of 250 uncovered.
    if (!m_finished || cells().isEmpty())
        painter->drawRect(m_rect);
    for (const TableCell& cell : cells()) {
        if (cell.selected)
            painter->fillRect(cell.span, QColor::fromRgba(kSelectedCellColor));
        painter->drawRect(cell.span);
        painter->drawText(cell.span.adjusted(kTextInset, 0, -kTextInset, 0),
                          Qt::AlignLeft | Qt::AlignVCenter, cell.text);
    }
    if (m_drag && m_drag->border) {
        painter->setPen(linePen(Qt::red, 2));
        painter->drawLine(m_drag->line());
    } else if (m_drag) {
        painter->setPen(linePen(Qt::red, 1));
        painter->drawRect(m_drag->area());
    }
    painter->restore();
    if (!m_editMode)
        BoxObject::paint(painter, option, widget);
}
