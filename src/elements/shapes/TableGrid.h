#pragma once

#include <QLine>
#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

class RecordReader;
class RecordWriter;

struct TableCell
{
    QRect span; ///< the next cell begins one unit after its right or bottom edge
    QString text = {};
    bool selected = false;
    bool edited = false; ///< chosen for the text editor; the mark goes when the cell does
};

/// A border between cells, as it is found under a press.
struct TableBorder
{
    QLine line;
    bool vertical = false;
    int limit = 0; ///< how far left or up it may be dragged
};

/// The cells of a table. They have no row or column numbers: every edit works on their edges.
class TableGrid
{
public:
    static constexpr QSize kCellSize{80, 40};

    enum class Axis { Columns, Rows };

    const QVector<TableCell>& cells() const { return m_cells; }
    /// The columns and rows as they were last built.
    QSize counts() const { return m_counts; }
    QRect bounds() const;

    void buildCells(const QPoint& origin, const QSize& counts);
    void moveTo(const QPoint& origin);

    const TableCell* cellAt(const QPoint& point) const;
    const TableCell* editCell() const;
    void setEditCell(const TableCell* cell);
    /// The cell that follows in reading order, row by row; after the last comes the first.
    const TableCell* cellAfter(const TableCell* cell) const;
    void setEditCellText(const QString& text);

    void selectCells(const QRect& band);
    void clearCellSelection();
    int selectedCellCount() const;

    /// Needs a selected cell.
    void mergeCells();
    // These work on the selected cell, of which there must be exactly one.
    void breakCell(Axis axis);
    void insertAfterCell(Axis axis);
    void deleteWithCell(Axis axis);

    std::optional<TableBorder> findBorder(const QPoint& point) const;
    /// What lies beyond the border moves with it.
    void moveBorder(const TableBorder& border, const QLine& to);

    /// The table's record has its `finished` flag between the counts and the cells.
    void write(RecordWriter& out, bool finished) const;
    void read(RecordReader& in, bool& finished);

private:
    int selectedIndex() const;
    TableBorder borderOf(const QRect& span, Axis axis) const;

    QVector<TableCell> m_cells;
    QSize m_counts{0, 0};
};
