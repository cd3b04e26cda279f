#pragma once

#include <QPointer>
#include <QTextEdit>

class GraphicsView;
class TableObject;

/// The text box that lies over a table's cell while the teacher types in it. A cell holds one
/// line: Return ends the edit, Tab goes on to the next cell, and pasted line breaks become blanks.
class CellEditor : public QTextEdit
{
    Q_OBJECT

public:
    explicit CellEditor(GraphicsView& view);

    /// Stores the text in its cell and hides the box. Does nothing when no cell is being edited.
    void commitCellEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void tableText(TableObject* table);

    GraphicsView& m_view;
    QPointer<TableObject> m_editedTable;
};
