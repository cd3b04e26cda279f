/*
 * Wraps the routes by which editing tests change and inspect the current page. Strokes go in
 * through the editor and so enter the undo history, while selections are set on the objects
 * directly.
 */
#pragma once

#include "pages/PageEditor.h"
#include "pages/history/PageHistory.h"
#include "pages/history/Recorder.h"
#include "support/BoardFixture.h"
#include "support/Images.h"
#include "support/Strokes.h"
#include "support/Wait.h"
#include "views/ToolSettings.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The board with the few things that tests of editing keep needing.
class EditingFixture : public BoardFixture
{
protected:
    BaseObject* addStroke(const QPointF& from, const QPointF& to, const QColor& color = Qt::black)
    {
        auto stroke = strokeThrough({from, to}, color, 6);
        // The pointer is taken before the move, which hands the stroke over and leaves the unique
        // pointer empty.
        BaseObject* added = stroke.get();
        page().editor().pushAddObject(std::move(stroke));
        return added;
    }

    void select(const ObjectList& objects)
    {
        command(ActionId::Select);
        page().clearSelection();
        for (BaseObject* object : objects)
            object->setSelected(true);
    }

    int undoEntries() const { return page().history().entriesDone(); }
    QColor colorAt(int x, int y) const { return rendered(page()).pixelColor(x, y); }

    QStringList loggedNames() const
    {
        QStringList names;
        for (const CommandPtr& command : page().recorder().commands()) {
            // A command's name appears once per step, so one with three steps is listed three
            // times.
            for (int step = 0; step < command->stepCount(); ++step)
                names << command->name();
        }
        return names;
    }
};
