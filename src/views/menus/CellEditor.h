#pragma once

#include <QPointer>
#include <QTextEdit>

class GraphicsView;
class TableObject;

/// The text box that lies over a table's cell while the teacher types in it.
class CellEditor : public QTextEdit
{
    Q_OBJECT

public:
    explicit CellEditor(GraphicsView& view);

    /// Stores the text in its cell and hides the box. Does nothing when no cell is being edited.
    void commitCellEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tableText(TableObject* table);

    GraphicsView& m_view;
    QPointer<TableObject> m_editedTable;
};
