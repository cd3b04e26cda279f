#include "views/menus/CellEditor.h"

#include "elements/shapes/TableObject.h"
#include "pages/PageScene.h"
#include "views/GraphicsView.h"
#include "views/lesson/Lesson.h"
#include "views/lesson/LessonDocument.h"

#include <QKeyEvent>

CellEditor::CellEditor(GraphicsView& view) : QTextEdit(&view), m_view(view)
{
    hide();
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(&view.lesson(), &Lesson::pageJoined, this, [this](PageScene* page) {
        connect(page, &PageScene::tableText, this, &CellEditor::tableText);
    });
    connect(&view.lesson(), &Lesson::pageSwitched, this, &CellEditor::commitCellEdit);
    connect(&view.document(), &LessonDocument::aboutToSave, this, &CellEditor::commitCellEdit);
    connect(&view, &GraphicsView::pressed, this, &CellEditor::commitCellEdit);
    connect(&view, &GraphicsView::aboutToRunCommand, this, &CellEditor::commitCellEdit);
}

void CellEditor::commitCellEdit()
{
    if (isHidden())
        return;
    if (hasFocus())
        m_view.setFocus();
    hide();
    if (m_editedTable)
        m_editedTable->setEditCellText(toPlainText());
    clear();
}

void CellEditor::keyPressEvent(QKeyEvent* event)
{
    // A cell holds one line: Tab goes on to the next cell as in a spreadsheet, and Return ends.
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (const QPointer<TableObject> table = m_editedTable) {
            commitCellEdit();
            if (table)
                table->editNextCell(event->key() == Qt::Key_Backtab);
        }
        return event->accept();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commitCellEdit();
        return event->accept();
    default:
        break;
    }
    QTextEdit::keyPressEvent(event);
    // An arrow key at the end of the text would otherwise reach the board and turn the page.
    event->accept();
}

void CellEditor::tableText(TableObject* table)
{
    commitCellEdit();
    m_editedTable = table;
    const QRect cell = table->editCellRect().adjusted(2, 2, -1, 0);
    setGeometry(QRect(m_view.mapFromScene(cell.topLeft()), m_view.mapFromScene(cell.bottomRight()))
                    .normalized());
    setPlainText(table->editCellText());
    moveCursor(QTextCursor::End);
    show();
    setFocus();
}
