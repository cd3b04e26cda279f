/*
 * Edits one table cell at a time in a text box laid over the board. A page reports the table
 * through its tableText signal; the box then takes over the cell's place and text, and
 * commitCellEdit() writes the text back and hides the box. Page switches, saves, presses on the
 * view and commands also commit the edit.
 */
#include "views/menus/CellEditor.h"

#include "elements/shapes/TableObject.h"
#include "pages/PageScene.h"
#include "views/GraphicsView.h"
#include "views/lesson/Lesson.h"
#include "views/lesson/LessonDocument.h"

#include <QMimeData>
#include <QRegularExpression>

CellEditor::CellEditor(GraphicsView& view) : QTextEdit(&view), m_view(view)
{
    hide();
    setAcceptRichText(false);
    QFont cellFont = font();
    cellFont.setPointSize(TableObject::kTextPointSize);
    setFont(cellFont);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(NoWrap);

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
    // The view gets the keyboard back only if the box holds it, so a commit set off from elsewhere
    // doesn't move the focus.
    if (hasFocus())
        m_view.setFocus();
    // Hidden before the text is stored, so a commit set off from within the store returns at the
    // check above.
    hide();
    if (m_editedTable)
        m_editedTable->setEditCellText(toPlainText());
    clear();
}

void CellEditor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commitCellEdit();
        break;
    case Qt::Key_Tab:
        // The commit runs the table's code, so the pointer is tested again afterwards; it is null
        // if the table was destroyed meanwhile.
        if (const QPointer<TableObject> table = m_editedTable) {
            commitCellEdit();
            if (table)
                table->editNextCell();
        }
        break;
    case Qt::Key_Backtab:
        break;
    default:
        QTextEdit::keyPressEvent(event);
    }
    // An arrow key at the end of the text would otherwise reach the board and turn the page.
    event->accept();
}

void CellEditor::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    QString text = source->text();
    // The pair \r\n is tried first, so a Windows line end gives one blank and not two.
    static const QRegularExpression lineBreaks("\\r\\n|[\\r\\n\\t\\x{2028}\\x{2029}]");
    text.replace(lineBreaks, " ");
    insertPlainText(text);
}

void CellEditor::tableText(TableObject* table)
{
    // An edit that is still open has to be stored while m_editedTable points to its own table.
    commitCellEdit();
    m_editedTable = table;
    // Leaves the cell's borders visible: a cell at (10, 20) of 100 by 30 gives a box at (12, 22)
    // of 97 by 28, in scene units.
    const QRect cell = table->editCellRect().adjusted(2, 2, -1, 0);
    setGeometry(QRect(m_view.mapFromScene(cell.topLeft()), m_view.mapFromScene(cell.bottomRight()))
                    .normalized());
    setPlainText(table->editCellText());
    moveCursor(QTextCursor::End);
    show();
    setFocus();
}
