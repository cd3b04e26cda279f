#pragma once

#include "elements/BaseObject.h"

#include <functional>
#include <memory>

class PageHistory;
class PageScene;
class StoredPicture;

/// Adds, deletes and moves a page's objects. Each edit is one undo entry, unless it says otherwise.
class PageEditor
{
public:
    /// `finishInput` ends the stroke or drag under way, which the page's input, made after the
    /// editor, does.
    PageEditor(PageScene& page, PageHistory& history, std::function<void()> finishInput)
        : m_page(page), m_history(history), m_finishInput(std::move(finishInput))
    {
    }

    void pushAddObject(std::unique_ptr<BaseObject> object, bool emitUpdate = true);
    void pushAddObjects(std::vector<std::unique_ptr<BaseObject>> objects);

    void addImage(const StoredPicture& picture, const QRectF& rect);
    /// `text` is HTML.
    void addText(const QString& text, const QPointF& pos);
    /// A label that opens a file which the teacher has chosen.
    void addLinkerObject(const QString& text, const QString& link, const QPointF& pos);
    /// A straight line with the page's line settings.
    void addLine(const QPointF& pt1, const QPointF& pt2);
    /// A free-form figure with a figure's default pen.
    void addFigure(const QPainterPath& path);

    void deleteObjects(const ObjectList& objects);
    /// Locked objects too.
    void clearObjects();
    void setObjectsVisible(const ObjectList& objects, bool visible);
    void showAll();
    void moveAllObjects(double dx, double dy);

    /// Logged, but no undo entry: it shapes an object whose addition is one.
    void setRectCommand(BaseObject* object, const QRectF& rect);

    // About the centre of the page. Neither logged nor undoable.
    void zoomIn() { zoom(1.25); }
    void zoomOut() { zoom(0.8); }
    void scaleAllObjects(double factor);

private:
    void zoom(double factor);
    ObjectList settledObjects();

    PageScene& m_page;
    PageHistory& m_history;
    std::function<void()> m_finishInput;
};
