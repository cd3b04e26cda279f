#include "app/WindowFixture.h"

#include "pages/tools/PageTools.h"

namespace {

/// The teaching tools on the full-screen board, below its tool bar.
class TeachingToolsTest : public WindowFixture
{
protected:
    BaseTool* tool(ToolType type) const { return view.currentPage()->tools().find(type); }

    QPoint onWindow(const BaseTool& tool, const QPointF& point) const
    {
        return view.viewport()->mapTo(&window, view.mapFromScene(tool.mapToScene(point)));
    }

    /// Whether a finger there lands on the tool, rather than on the tool bar or off the screen.
    bool reaches(const BaseTool& tool, const QPointF& point) const
    {
        const QPoint spot = onWindow(tool, point);
        return window.rect().contains(spot) && window.childAt(spot) == view.viewport();
    }

    /// Through the window, so that whatever lies on top there gets it.
    void pull(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(window.windowHandle(), from + (to - from) * i / 10);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, to);
    }
};

} // namespace

TEST_F(TeachingToolsTest, CurtainKeepsItsGripsAndButtonsWithinReach)
{
    window.actionClicked(ActionId::Curtain);
    BaseTool* curtain = tool(ToolType::Curtain);
    ASSERT_TRUE(curtain);
    for (const QPointF& handle : curtain->handles())
        EXPECT_TRUE(reaches(*curtain, handle)) << handle.x() << "," << handle.y();

    // The bottom grip is the last handle: pulled up, it lifts the curtain's lower edge.
    const double height = curtain->size().height();
    const QPoint grip = onWindow(*curtain, curtain->handles().last());
    pull(grip, grip - QPoint(0, 300));
    EXPECT_NEAR(curtain->size().height(), height - 300, 2);

    // Dragged as far as the pointer goes, it keeps its buttons and grips where a finger gets them,
    // one beside the other.
    const QPointF moved = curtain->pos();
    pull(onWindow(*curtain, {400, 300}), QPoint(window.width() - 1, window.height() - 1));
    ASSERT_NE(curtain->pos(), moved);
    const QList<QPointF> handles = curtain->handles();
    for (int i = 0; i < handles.size(); ++i) {
        EXPECT_TRUE(reaches(*curtain, handles[i])) << handles[i].x() << "," << handles[i].y();
        for (int j = 0; j < i; ++j)
            EXPECT_GT(QLineF(handles[i], handles[j]).length(), 20) << i << " " << j;
    }

    const QPointF close = curtain->handles().first(); // the button at the right of the row
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onWindow(*curtain, close));
    EXPECT_TRUE(waitFor([this] { return !tool(ToolType::Curtain); }));
}

TEST_F(TeachingToolsTest, InstrumentsCannotBeDraggedAwayFromTheirCloseButtons)
{
    for (const ActionId id : {ActionId::Ruler, ActionId::Triangles, ActionId::Compasses}) {
        window.actionClicked(id);
        BaseTool* instrument = view.currentPage()->tools().tools().last();
        // Where a drag slides it, as the teacher finds out by trying.
        const QRectF area = instrument->shape().boundingRect();
        QPointF body;
        for (int i = 1; i < 100 && body.isNull(); ++i) {
            const int row = i / 10;
            const QPointF spot(area.left() + area.width() * (i % 10) / 10,
                               area.top() + area.height() * row / 10);
            const QPointF before = instrument->mapToScene(spot);
            if (!instrument->shape().contains(spot))
                continue;
            pull(onWindow(*instrument, spot), onWindow(*instrument, spot) + QPoint(10, 10));
            if (instrument->mapToScene(spot) - before == QPointF(10, 10))
                body = spot;
        }
        ASSERT_FALSE(body.isNull()) << int(id);
        for (const QPoint& corner : {QPoint(window.width() - 1, window.height() - 1), QPoint()}) {
            pull(onWindow(*instrument, body), corner);
            for (const QPointF& handle : instrument->handles())
                EXPECT_TRUE(reaches(*instrument, handle))
                    << int(id) << " " << handle.x() << "," << handle.y();
        }
        window.actionClicked(ActionId::NewWhitePage);
    }
}
