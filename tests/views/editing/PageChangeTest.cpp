#include "EditingFixture.h"

#include "elements/shapes/FigureObject.h"
#include "pages/PageBackground.h"
#include "views/lesson/LessonDocument.h"

#include <functional>

namespace {

/// Hears every change of the board's first page.
class PageChangeTest : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        QObject::connect(&page(), &PageScene::pageChanged, &m_listener,
                         [this](PageScene* changed, PageChanges what) {
                             EXPECT_EQ(changed, &page());
                             heard |= what;
                         });
    }

    PageChanges heard;

private:
    QObject m_listener;
};

// The lesson marks itself edited on Kept, the views trace the page on Drawn, the classroom sends
// the page on Sent, and the thumbnails redraw on any of them.
TEST_F(PageChangeTest, EachEditReachesThoseThatItConcerns)
{
    using Change = PageChange;
    const struct
    {
        const char* edit;
        std::function<void()> run;
        PageChanges expected;
    } edits[] = {
        {"add",
         [this] {
             addStroke({100, 100}, {300, 100});
         },
         Change::Kept | Change::Drawn},
        {"undo", [this] { page().history().undo(); }, Change::Kept | Change::Drawn | Change::Sent},
        {"redo", [this] { page().history().redo(); }, Change::Kept | Change::Drawn | Change::Sent},
        {"delete",
         [this] {
             select(page().objects());
             command(ActionId::Delete);
         },
         Change::Kept | Change::Drawn | Change::Sent},
        {"colour", [this] { page().background().setBackgroundColor(Qt::yellow); },
         Change::Kept | Change::Drawn | Change::Backdrop},
        {"divider", [this] { page().setToolMode(ToolMode::TwoPens); }, Change::Backdrop},
    };
    for (const auto& edit : edits) {
        heard = {};
        edit.run();
        EXPECT_EQ(int(heard), int(edit.expected)) << edit.edit;
    }
}

// An object that joins the page has the area where it paints repainted by the page itself, so what
// it shows is compared with the whole page painted anew, and so is a change that comes after it.
TEST_F(PageChangeTest, WhatJoinsThePageAndItsLaterChangesReachTheScreen)
{
    const auto shows = [](const QPoint& point, const QColor& color) {
        return waitFor([&] { return screenshot().pixelColor(point) == color; });
    };
    QImage red(200, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    page().editor().addImage(red, {200, 500, 200, 200});
    EXPECT_TRUE(shows({300, 600}, Qt::red));
    addStroke({100, 150}, {700, 250});
    EXPECT_TRUE(shows({400, 200}, Qt::black));

    auto line = std::make_unique<FigureObject>();
    QPainterPath path({100, 300});
    path.lineTo(700, 300);
    line->setPath(path);
    line->setPenWidth(8);
    line->setColor(Qt::yellow);
    BaseObject* figure = line.get();
    page().editor().pushAddObject(std::move(line));
    ASSERT_TRUE(shows({400, 300}, Qt::yellow));
    figure->setColor(Qt::blue); // a change of its pixels alone
    EXPECT_TRUE(shows({400, 300}, Qt::blue));

    const QImage shown = screenshot();
    view.viewport()->repaint();
    EXPECT_TRUE(screenshot() == shown) << "not as the whole page painted anew";

    page().editor().deleteObjects(page().objects());
    ASSERT_TRUE(shows({400, 200}, QColor(22, 84, 69)));
    page().history().undo();
    EXPECT_TRUE(waitFor([&] { return screenshot() == shown; })) << "not as before the deletion";
}

TEST_F(PageChangeTest, OnlyWhatASaveKeepsMarksTheLessonEdited)
{
    page().setToolMode(ToolMode::TwoPens);
    page().setToolMode(ToolMode::Select);
    EXPECT_FALSE(view.document().hasUnsavedEdits());
    page().background().setBackgroundColor(Qt::yellow);
    EXPECT_TRUE(view.document().hasUnsavedEdits());
}

} // namespace
