#pragma once

#include "foundation/widgets/GraphicsButton.h"
#include "pages/tools/PageTools.h"
#include "support/BoardFixture.h"
#include "views/lesson/LessonDocument.h"

MATCHER_P(IsAbout, point, "is within 4 px of " + testing::PrintToString(QPointF(point)))
{
    return QLineF(arg, point).length() <= 4;
}

/// The board on a 1920 x 1080 desktop with the pencil in hand, which must not write on a tool.
class ToolFixture : public BoardFixture
{
protected:
    template <typename Tool = BaseTool>
    Tool& place(ActionId id)
    {
        command(id);
        return dynamic_cast<Tool&>(*page().tools().tools().last());
    }

    virtual void trace(const QList<QPointF>& points) { drag(view, points); }

    // Points are in the tool's coordinates as they are at the press.
    void pull(const BaseTool& tool, const QPointF& from, const QPointF& to, int steps = 10)
    {
        trace(pointsAlong(tool.mapToScene(from), tool.mapToScene(to), steps));
    }

    void swing(const BaseTool& tool, const QPointF& from, const QPointF& pivot, double clockwise)
    {
        QLineF arm(tool.mapToScene(pivot), tool.mapToScene(from));
        QList<QPointF> points{arm.p2()};
        for (int step = 0; step < 20; ++step) {
            arm.setAngle(arm.angle() - clockwise / 20);
            points.append(arm.p2());
        }
        trace(points);
    }

    void tap(const BaseTool& tool, const QPointF& point)
    {
        trace({tool.mapToScene(point)});
        QCoreApplication::processEvents();
    }

    void pressButton(const BaseTool& tool, const QString& name)
    {
        for (QGraphicsItem* child : tool.childItems()) {
            const auto& button = dynamic_cast<GraphicsButton&>(*child);
            if (button.name() == name)
                return tap(tool, button.mapToParent(button.boundingRect().center()));
        }
        FAIL() << "no button " << name.toStdString();
    }

    /// Saves the lesson and opens it again; the tool's twin is the page's last.
    template <typename Tool>
    Tool& reopened(const Tool&)
    {
        const QString path = folder.filePath("tools.iwb");
        EXPECT_TRUE(view.document().saveTo(path) && view.document().openPath(path));
        return dynamic_cast<Tool&>(*page().tools().tools().last());
    }
};
