#pragma once

#include "elements/BoxObject.h"
#include "elements/shapes/TableGrid.h"

/// A table of cells with a line of text each. From a double click until it is deselected, the mouse
/// selects its cells and drags their borders. Cell edits make no command.
class TableObject : public BoxObject
{
    Q_OBJECT

public:
    /// Of the cells' text, and so of the editor that is laid over a cell.
    static constexpr int kTextPointSize = 12;

    explicit TableObject(QGraphicsItem* parent = nullptr);

    const QVector<TableCell>& cells() const { return m_grid.cells(); }

    /// Fills the rectangle with as many cells as fit.
    void setRect(const QRectF& rect) override;
    /// Shrinks the rectangle to the cells. If none fitted, the table gets one.
    void finishDrawing();

    bool isEditMode() const { return m_editMode; }
    void selectCells(const QRect& band);
    void clearCellSelection();
    int selectedCellCount() const { return m_grid.selectedCellCount(); }
    bool hasOneSelectedCell() const { return selectedCellCount() == 1; }
    bool hasManySelectedCells() const { return selectedCellCount() > 1; }

    void mergeCells();
    // Each needs exactly one selected cell and then returns 0, else the number of selected cells.
    int breakRow();
    int breakColumn();
    int insertRow();
    int insertColumn();
    int deleteRow();
    int deleteColumn();

    /// In the scene. Null when no cell was chosen for editing, or it is gone.
    QRect editCellRect() const;
    QString editCellText() const;
    void setEditCellText(const QString& text);
    /// Hands the next cell in reading order to the editor.
    void editNextCell();

    Restorer snapshot() override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    /// A cell was chosen for editing.
    void tableText(TableObject* object);

protected:
    QRectF contentBounds() const override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    /// A drag in editing mode: of a border if the press found one, else of the rubber band.
    struct CellDrag
    {
        std::optional<TableBorder> border;
        QPoint from;
        QPoint to;

        QLine line() const;
        QRect area() const;
    };

    int editSelectedCell(void (TableGrid::*edit)(TableGrid::Axis), TableGrid::Axis axis);
    void fitToCells();
    void setDrag(const std::optional<CellDrag>& drag);

    TableGrid m_grid;
    bool m_finished = false;
    bool m_editMode = false;
    std::optional<CellDrag> m_drag;

    // Undoing the drawing takes the rectangle back step by step. The finished cells wait here until
    // a redo has come to the last rectangle again.
    QRectF m_drawnRect;
    std::optional<TableGrid> m_shelved;
};
