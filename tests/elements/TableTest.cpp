/*
 * Edits a small table through its selected cells and checks the spans and rectangle that result.
 * Each edit works on what the previous one left, so the order of steps within a test matters.
 */
#include "Samples.h"

namespace {

class TableTest : public testing::Test
{
protected:
    TableTest()
    {
        // Room for three columns of 80 and two rows of 40; the remainder is dropped.
        table.setRect({0, 0, 250, 90});
        table.finishDrawing();
    }

    TableObject& select(const QPoint& from, const QPoint& to)
    {
        // Clears the old selection first, so that an edit sees just the cells named here.
        table.clearCellSelection();
        table.selectCells({from, to});
        return table;
    }

    TableObject& select(const QPoint& point) { return select(point, point); }
    QRect lastSpan() const { return table.cells().last().span; }

    TableObject table;
};

TEST_F(TableTest, MergedCellFollowsTheColumnsBelowIt)
{
    // With three cells selected the call answers 3 and both rows stay, as the height of 79 below
    // shows.
    EXPECT_EQ(select({10, 10}, {200, 10}).deleteRow(), 3);
    table.mergeCells();
    select({100, 60}).deleteColumn();
    EXPECT_EQ(lastSpan(), QRect(0, 0, 160, 40));
    select({10, 60}).insertColumn();
    EXPECT_EQ(lastSpan(), QRect(80, 40, 80, 40));
    EXPECT_EQ(table.rect(), QRectF(0, 0, 239, 79));
    // The merged cell is 240 wide again; breaking it splits off 80 and leaves 160 as the last
    // cell.
    select({10, 10}).breakColumn();
    EXPECT_EQ(lastSpan(), QRect(80, 0, 160, 40));
    select({10, 10}).breakRow();
    EXPECT_EQ(lastSpan(), QRect(0, 19, 80, 21));
}

TEST_F(TableTest, SizeIsNeverNegative)
{
    select({10, 10}).deleteRow();
    select({10, 10}).deleteRow();
    EXPECT_TRUE(table.cells().isEmpty());
    EXPECT_TRUE(table.rect().isValid());

    TableObject tiny;
    tiny.setRect({5, 5, 79, 200});
    tiny.finishDrawing();
    EXPECT_EQ(tiny.rect(), QRectF(5, 5, 79, 39));
}

TEST_F(TableTest, UndoAndRedoOfTheDrawingKeepLaterEdits)
{
    select({10, 10}).insertRow();
    const QByteArray edited = recordOf(table);
    // Shrinking and restoring the rectangle stands for undo and redo; the inserted row must
    // survive both.
    table.setRect({0, 0, 1, 1});
    table.setRect({0, 0, 250, 90});
    EXPECT_TRUE(recordOf(table) == edited);
}

} // namespace
