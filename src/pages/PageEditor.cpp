/*
 * Turns edits of a page into entries of its history. New objects are built complete and then
 * released into an undo entry, while edits of present objects go through prepareEdit first and use
 * only the objects it returns, so that an empty result leaves no entry. Methods for the whole page
 * take their objects from settledObjects, which ends a replay before it reads the list.
 */
#include "pages/PageEditor.h"

#include "elements/content/ImageObject.h"
#include "elements/content/LinkerObject.h"
#include "elements/shapes/FigureObject.h"
#include "elements/shapes/LineObject.h"
#include "pages/FigureMaker.h"
#include "pages/PageScene.h"
#include "pages/history/GeometryCommands.h"
#include "pages/history/Gesture.h"
#include "pages/history/PageHistory.h"
#include "pages/history/UndoEntries.h"
#include "pages/input/PageInput.h"

// The entry gets a raw pointer, so the caller must not keep using the object as its own. With
// `emitUpdate` false the page is not marked as drawn here.
void PageEditor::pushAddObject(std::unique_ptr<BaseObject> object, bool emitUpdate)
{
    m_history.push(std::make_unique<UndoAddObject>(m_page, ObjectList{object.release()}));
    if (emitUpdate)
        m_page.markChanged(PageChange::Drawn);
}

// All objects share one entry, so a single undo takes them all back. An empty vector pushes
// nothing.
void PageEditor::pushAddObjects(std::vector<std::unique_ptr<BaseObject>> objects)
{
    ObjectList added;
    for (auto& object : objects)
        added.append(object.release());
    if (!added.isEmpty())
        m_history.pushAndAnnounce(std::make_unique<UndoAddObject>(m_page, added));
}

void PageEditor::addImage(const StoredPicture& picture, const QRectF& rect)
{
    auto image = std::make_unique<ImageObject>();
    image->setPixmap(picture);
    image->setRect(rect);
    pushAddObject(std::move(image));
}

void PageEditor::addText(const QString& text, const QPointF& pos)
{
    auto object = std::make_unique<TextObject>();
    object->setRect({pos, QSizeF(500, 10)});
    object->setHtml(text);
    pushAddObject(std::move(object));
}

void PageEditor::addLinkerObject(const QString& text, const QString& link, const QPointF& pos)
{
    auto object = std::make_unique<LinkerObject>();
    object->setRect({pos, QSizeF(200, 10)});
    // setHtml reads markup, so a plain label has to be escaped: "a<b" goes in as "a&lt;b" and
    // shows as typed.
    object->setHtml(text.toHtmlEscaped());
    object->setLinker(link, FileOrigin::Teacher);
    object->setLinkerType(LinkerType::File);
    pushAddObject(std::move(object));
}

void PageEditor::addLine(const QPointF& pt1, const QPointF& pt2)
{
    pushAddObject(FigureMaker(m_page, *this).createLine(LineKind::Straight, pt1, pt2));
}

void PageEditor::addFigure(const QPainterPath& path)
{
    auto figure = std::make_unique<FigureObject>();
    figure->setPath(path);
    pushAddObject(std::move(figure));
}

void PageEditor::deleteObjects(const ObjectList& objects)
{
    const ObjectList present = m_history.prepareEdit(objects);
    if (!present.isEmpty())
        m_history.pushAndAnnounce(std::make_unique<UndoDeleteObject>(m_page, present));
}

void PageEditor::clearObjects()
{
    // Before the objects are listed, so that input under way has ended by the time they are
    // deleted.
    m_finishInput();
    deleteObjects(settledObjects());
}

void PageEditor::setObjectsVisible(const ObjectList& objects, bool visible)
{
    const ObjectList present = m_history.prepareEdit(objects);
    if (!present.isEmpty())
        m_history.pushAndAnnounce(std::make_unique<UndoVisible>(present, visible));
}

void PageEditor::showAll()
{
    setObjectsVisible(settledObjects(), true);
}

// Uses a gesture of its own, apart from the one the page keeps for its handles.
void PageEditor::moveAllObjects(double dx, double dy)
{
    Gesture(m_page, m_history).moveObjects(settledObjects(), dx, dy, true);
}

// The command is carried out here, since recordCmd is only for logging it.
void PageEditor::setRectCommand(BaseObject* object, const QRectF& rect)
{
    const CommandPtr command = std::make_shared<SetRectCommand>(object, rect);
    command->redo();
    m_history.recordCmd(command);
}

void PageEditor::scaleAllObjects(double factor)
{
    const QPointF centre = m_page.sceneRect().center();
    // Each object scales about the page's centre in its own coordinates, so distances from the
    // centre scale too: at 1.25, one 100 away ends 125 away, and 0.8 brings it back to 100.
    for (BaseObject* object : settledObjects())
        object->scaleAtPoint(object->mapFromScene(centre), factor, factor);
    m_page.markChanged(PageChange::Kept);
}

void PageEditor::zoom(double factor)
{
    scaleAllObjects(factor);
    m_history.announce();
}

// All objects of the page, and not just those that a replay has shown so far.
ObjectList PageEditor::settledObjects()
{
    m_page.finishPlayback();
    return m_page.objects();
}
