/*
 * Keeps a table as a flat list of cells, each with a span in whole units and no row or column
 * number. Rows, columns and borders are found by comparing edges, which is how merged and split
 * cells fit in. Moving and resizing go through withExtent(), which holds a cell to the limits that
 * read() accepts. Splitting, inserting and deleting start from the first selected cell and need
 * one to exist. Pointers to cells must not be kept across a change of the list.
 */
#include "elements/shapes/TableGrid.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <algorithm>
#include <functional>

namespace {
using Axis = TableGrid::Axis;

constexpr int kBorderReach = 5;
constexpr int kMinDraggedSide = 20;
constexpr int kMaxEdge = 100'000'000;

/// A cell's first and last unit along one axis.
struct Extent
{
    // Both ends belong to the cell: 0 to 99 is 100 long, and its neighbour starts at 100.
    int first;
    int last;

    int length() const { return last - first + 1; }
    bool holds(const Extent& other) const { return first <= other.first && other.last <= last; }
};

Extent extentOf(const QRect& span, Axis axis)
{
    return axis == Axis::Columns ? Extent{span.left(), span.right()}
                                 : Extent{span.top(), span.bottom()};
}

/// A cell keeps at least one unit, and stays within what can be read back.
QRect withExtent(QRect span, Axis axis, const Extent& extent)
{
    const int first = std::clamp(extent.first, -kMaxEdge, kMaxEdge);
    // An end before the start is pulled up to it: 50 to 30 becomes 50 to 50.
    const int last = std::clamp(extent.last, first, kMaxEdge);
    if (axis == Axis::Columns)
        span.setCoords(first, span.top(), last, span.bottom());
    else
        span.setCoords(span.left(), first, span.right(), last);
    return span;
}

void shiftEdges(QRect& span, Axis axis, int firstBy, int lastBy)
{
    const Extent extent = extentOf(span, axis);
    span = withExtent(span, axis, {extent.first + firstBy, extent.last + lastBy});
}

bool holdsCornerOf(const QRect& rect, const QRect& other)
{
    return rect.contains(other.topLeft()) || rect.contains(other.topRight())
           || rect.contains(other.bottomLeft()) || rect.contains(other.bottomRight());
}

template <typename Predicate>
const TableCell* firstCell(const QVector<TableCell>& cells, Predicate predicate)
{
    const auto found = std::find_if(cells.begin(), cells.end(), predicate);
    return found == cells.end() ? nullptr : &*found;
}

template <typename Predicate>
void removeCells(QVector<TableCell>& cells, Predicate predicate)
{
    cells.erase(std::remove_if(cells.begin(), cells.end(), predicate), cells.end());
}
} // namespace

QRect TableGrid::bounds() const
{
    QRect bounds;
    for (const TableCell& cell : m_cells)
        bounds |= cell.span;
    return bounds;
}

void TableGrid::buildCells(const QPoint& origin, const QSize& counts)
{
    m_cells.clear();
    m_counts = counts;
    for (int row = 0; row < counts.height(); ++row) {
        for (int column = 0; column < counts.width(); ++column) {
            const QPoint offset(column * kCellSize.width(), row * kCellSize.height());
            m_cells.append({QRect(origin + offset, kCellSize)});
        }
    }
}

void TableGrid::moveTo(const QPoint& origin)
{
    const QPoint shift = origin - bounds().topLeft();
    for (TableCell& cell : m_cells) {
        shiftEdges(cell.span, Axis::Columns, shift.x(), shift.x());
        shiftEdges(cell.span, Axis::Rows, shift.y(), shift.y());
    }
}

const TableCell* TableGrid::cellAt(const QPoint& point) const
{
    return firstCell(m_cells, [&](const TableCell& cell) { return cell.span.contains(point); });
}

const TableCell* TableGrid::editCell() const
{
    return firstCell(m_cells, [](const TableCell& cell) { return cell.edited; });
}

void TableGrid::setEditCell(const TableCell* cell)
{
    // Worked out before the loop, because writing to m_cells can move its data and leave `cell`
    // pointing at the old copy. The pointer has to come from this list. Null gives -1, which
    // matches no cell and so ends editing.
    const auto index = cell ? cell - m_cells.constData() : -1;
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells[i].edited = i == index;
}

const TableCell* TableGrid::cellAfter(const TableCell* cell) const
{
    if (!cell)
        return nullptr;
    // Merged and split cells leave the list out of reading order, so it is searched.
    const auto place = [](const TableCell& c) { return std::pair(c.span.top(), c.span.left()); };
    // `next` is the nearest place after the cell, `first` the earliest of all. After the last cell
    // the search wraps round, and a lone cell follows itself.
    const TableCell* next = nullptr;
    const TableCell* first = nullptr;
    for (const TableCell& candidate : m_cells) {
        if (!first || place(candidate) < place(*first))
            first = &candidate;
        if (place(candidate) > place(*cell) && (!next || place(candidate) < place(*next)))
            next = &candidate;
    }
    return next ? next : first;
}

void TableGrid::setEditCellText(const QString& text)
{
    for (TableCell& cell : m_cells) {
        if (cell.edited)
            cell.text = text;
    }
}

void TableGrid::selectCells(const QRect& band)
{
    QRect touched;
    for (TableCell& cell : m_cells) {
        if (band.intersects(cell.span)) {
            cell.selected = true;
            touched |= cell.span;
        }
    }
    if (touched.isNull())
        return;
    // Fills the selection up when a merged cell sticks out of the band. With a two-column cell
    // above two single ones, a band down the left column touches the wide cell and the lower left
    // one; the lower right one joins, as its corners lie in their common rectangle. Cells selected
    // earlier stay selected.
    for (TableCell& cell : m_cells)
        cell.selected |= holdsCornerOf(touched.adjusted(0, 0, -1, -1), cell.span);
}

void TableGrid::clearCellSelection()
{
    for (TableCell& cell : m_cells)
        cell.selected = false;
}

int TableGrid::selectedCellCount() const
{
    return int(std::count_if(m_cells.begin(), m_cells.end(), std::mem_fn(&TableCell::selected)));
}

int TableGrid::selectedIndex() const
{
    // Without a selected cell firstCell() gives null and the difference has no meaning, so callers
    // have to make sure of a selection.
    return int(firstCell(m_cells, std::mem_fn(&TableCell::selected)) - m_cells.constData());
}

void TableGrid::mergeCells()
{
    QRect merged;
    for (const TableCell& cell : qAsConst(m_cells)) {
        if (cell.selected)
            merged |= cell.span;
    }
    removeCells(m_cells, std::mem_fn(&TableCell::selected));
    // The new cell gets only the common rectangle; the texts of the removed cells go with them.
    m_cells.append({merged});
}

void TableGrid::breakCell(Axis axis)
{
    // With two units, 0 to 1, the middle cut would fall at 0 and leave nothing for the first part.
    constexpr int kMinLength = 3;
    const QRect span = m_cells.at(selectedIndex()).span;
    const Extent whole = extentOf(span, axis);
    if (whole.length() < kMinLength)
        return;
    m_cells.remove(selectedIndex());

    // A border that other cells have there is carried on.
    const TableCell* guide = firstCell(m_cells, [&](const TableCell& cell) {
        return Extent{whole.first, whole.last - 1}.holds(extentOf(cell.span, axis));
    });
    // For a cell from 0 to 199, a guide from 0 to 99 puts the cut at 100. Without a guide it is at
    // 99, which gives 0 to 98 and 99 to 199.
    const int cut = guide ? extentOf(guide->span, axis).last + 1 : (whole.first + whole.last) / 2;
    m_cells.append({withExtent(span, axis, {whole.first, cut - 1})});
    m_cells.append({withExtent(span, axis, {cut, whole.last})});
}

void TableGrid::insertAfterCell(Axis axis)
{
    const int edge = extentOf(m_cells.at(selectedIndex()).span, axis).last;
    const int room = axis == Axis::Columns ? kCellSize.width() : kCellSize.height();
    QVector<TableCell> added;
    for (TableCell& cell : m_cells) {
        const Extent extent = extentOf(cell.span, axis);
        // With a room of 100 behind edge 99, a cell from 100 to 199 moves to 200 to 299, and one
        // from 0 to 199 stretches to 299. New cells are collected apart, as growing m_cells would
        // upset the loop.
        if (extent.last == edge)
            added.append({withExtent(cell.span, axis, {edge + 1, edge + room})});
        else if (extent.last > edge)
            shiftEdges(cell.span, axis, extent.first >= edge ? room : 0, room);
    }
    m_cells += added;
}

void TableGrid::deleteWithCell(Axis axis)
{
    const Extent gone = extentOf(m_cells.at(selectedIndex()).span, axis);
    removeCells(m_cells,
                [&](const TableCell& cell) { return gone.holds(extentOf(cell.span, axis)); });
    for (TableCell& cell : m_cells) {
        const Extent extent = extentOf(cell.span, axis);
        // With 100 to 199 gone, a cell from 200 to 299 moves to 100 to 199, and one from 0 to 299
        // shrinks to 0 to 199.
        if (extent.first >= gone.last)
            shiftEdges(cell.span, axis, -gone.length(), -gone.length());
        else if (extent.holds(gone))
            shiftEdges(cell.span, axis, 0, -gone.length());
    }
}

std::optional<TableBorder> TableGrid::findBorder(const QPoint& point) const
{
    for (const TableCell& cell : m_cells) {
        // The reach ends 4 units from the edge on either side. The first cell in the list that
        // fits decides, and its right edge is tried before its bottom edge.
        if (std::abs(point.x() - cell.span.right()) < kBorderReach)
            return borderOf(cell.span, Axis::Columns);
        if (std::abs(point.y() - cell.span.bottom()) < kBorderReach)
            return borderOf(cell.span, Axis::Rows);
    }
    return std::nullopt;
}

TableBorder TableGrid::borderOf(const QRect& span, Axis axis) const
{
    const int edge = extentOf(span, axis).last;
    QRect along;
    int latestStart = -kMaxEdge;
    for (const TableCell& cell : m_cells) {
        if (const Extent extent = extentOf(cell.span, axis); extent.last == edge) {
            along |= cell.span;
            latestStart = std::max(latestStart, extent.first);
        }
    }
    const bool vertical = axis == Axis::Columns;
    // The last value leaves 20 units to the cell that starts latest: with starts at 100 and 150
    // and the edge at 199 it is 170. If the cell is shorter than that already, it is the edge
    // itself.
    return {{vertical ? along.topRight() : along.bottomLeft(), along.bottomRight()},
            vertical,
            std::min(latestStart + kMinDraggedSide, edge)};
}

void TableGrid::moveBorder(const TableBorder& border, const QLine& to)
{
    const Axis axis = border.vertical ? Axis::Columns : Axis::Rows;
    const int edge = border.vertical ? border.line.x1() : border.line.y1();
    const int distance = (border.vertical ? to.x1() : to.y1()) - edge;
    for (TableCell& cell : m_cells) {
        // Moving a border from 99 to 129 stretches 0 to 99 up to 129 and pushes 100 to 199 on to
        // 130 to 229, so the cells behind it keep their size.
        if (const Extent extent = extentOf(cell.span, axis); extent.last >= edge)
            shiftEdges(cell.span, axis, extent.first >= edge ? distance : 0, distance);
    }
}

void TableGrid::write(RecordWriter& out, bool finished) const
{
    // The height goes before the width, as read() expects; selection and edit marks are not
    // recorded.
    out << m_counts.height() << m_counts.width() << finished << m_cells.size();
    for (const TableCell& cell : m_cells)
        out << cell.span << cell.text;
}

void TableGrid::read(RecordReader& in, bool& finished)
{
    constexpr int kMinCellBytes = 5 * 4;
    const auto readEdge = [&in] {
        const int edge = in.read<qint32>();
        return in.require(edge >= -kMaxEdge && edge <= kMaxEdge) ? edge : 0;
    };
    in >> m_counts.rheight() >> m_counts.rwidth() >> finished;
    m_cells.clear();
    for (int left = in.readCount(kMinCellBytes); left > 0 && in.ok(); --left) {
        // Braces make the calls run from left to right, which parentheses would not promise. The
        // record holds left, top, right and bottom in that order.
        const QPoint first{readEdge(), readEdge()};
        const QPoint last{std::max(readEdge(), first.x()), std::max(readEdge(), first.y())};
        m_cells.append({QRect(first, last), in.read<QString>()});
    }
}
