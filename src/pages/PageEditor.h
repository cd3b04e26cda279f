#pragma once

#include "elements/BaseObject.h"

#include <memory>

class PageScene;

/// The edits of a page that are one undo entry each.
class PageEditor : public QObject
{
    Q_OBJECT

public:
    explicit PageEditor(PageScene& page) : m_page(page) {}

    /// Carries out what the object's handles ask for from now on.
    void follow(BaseObject* object);

    void pushAddObject(std::unique_ptr<BaseObject> object, bool emitUpdate = true);
    void pushAddObjects(std::vector<std::unique_ptr<BaseObject>> objects);
    void deleteObjects(const ObjectList& objects);
    /// Locked objects too.
    void clearObjects();

private:
    void moveObject(BaseObject* obj, double dx, double dy, bool undo);

    PageScene& m_page;
};
