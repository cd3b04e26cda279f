#include "EditingFixture.h"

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

TEST_F(PageChangeTest, OnlyWhatASaveKeepsMarksTheLessonEdited)
{
    page().setToolMode(ToolMode::TwoPens);
    page().setToolMode(ToolMode::Select);
    EXPECT_FALSE(view.document().hasUnsavedEdits());
    page().background().setBackgroundColor(Qt::yellow);
    EXPECT_TRUE(view.document().hasUnsavedEdits());
}

} // namespace
