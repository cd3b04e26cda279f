/*
 * Tests what the tools have to do with their page and their records. The expected bytes come from
 * record, which uses QDataStream alone, and the actual ones from written, which goes through
 * writeTool; the same record helper also makes the absurd input for readTool. paintsWithinBounds
 * and pointInside work on any tool, so that the loops over toolKinds take in a newly added kind
 * without a change here.
 */
#include "ToolFixture.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/tools/Compasses.h"
#include "pages/tools/SearchLight.h"
#include "pages/tools/ToolFactory.h"

using testing::SizeIs;

namespace {

using ToolsOnPageTest = ToolFixture;

/// A tool's record, written with Qt alone.
template <typename... Fields>
QByteArray record(int type, const QPainterPath& outline, const QTransform& matrix,
                  const Fields&... payload)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The layout of paths, pixmaps and colours depends on the stream's version, so it is pinned.
    out.setVersion(QDataStream::Qt_5_3);
    out << type << type << outline << matrix.m11() << matrix.m12() << matrix.m21() << matrix.m22()
        << matrix.dx() << matrix.dy();
    // With no payload the fold is just `out`, and the cast keeps the compiler from warning about
    // an unused value.
    static_cast<void>((out << ... << payload));
    return bytes;
}

QByteArray written(const BaseTool& tool)
{
    QByteArray bytes;
    RecordWriter out(&bytes);
    writeTool(out, tool);
    return bytes;
}

/// Whether the tool paints something, and nothing outside its bounding rectangle.
bool paintsWithinBounds(BaseTool& tool)
{
    const auto painted = [&tool](bool outsideOnly) {
        // Moved to (400, 400), a tool of 1920 x 1080 ends at (2320, 1480), which leaves at least
        // 280 px on each side for stray paint to show.
        QImage image(2600, 1800, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const QImage blank = image.copy();
        QPainter painter(&image);
        painter.translate(400, 400);
        tool.paint(&painter, nullptr, nullptr);
        // Clear makes the pixels transparent whatever the brush, so after the bounds are cleared
        // only paint from outside them still differs from the blank image.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        if (outsideOnly)
            painter.fillRect(tool.boundingRect(), Qt::black);
        return image != blank;
    };
    return painted(false) && !painted(true);
}

/// The point of the tool's shape nearest the middle of its bounds.
QPointF pointInside(const BaseTool& tool)
{
    // The middle of the bounds may lie in a gap of the shape, so a grid of 4 px is searched for
    // the nearest point that belongs to it. If no grid point does, the middle is returned.
    const QPainterPath shape = tool.shape();
    const QRect bounds = shape.boundingRect().toAlignedRect();
    QPointF nearest = bounds.center();
    qreal nearestDistance = std::numeric_limits<qreal>::max();
    for (int x = bounds.left(); x < bounds.right(); x += 4) {
        for (int y = bounds.top(); y < bounds.bottom(); y += 4) {
            const qreal distance = QLineF(QPointF(x, y), bounds.center()).length();
            // The distance is compared first, which spares most points the costlier look into the
            // path.
            if (distance < nearestDistance && shape.contains(QPointF(x, y))) {
                nearest = QPointF(x, y);
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

TEST_F(ToolsOnPageTest, EachPageTakesOneToolOfEachKind)
{
    for (int pages = 0; pages < 2; ++pages) {
        for (const ToolKind& kind : toolKinds()) {
            command(kind.id);
            // The second command must neither add another tool nor take the first away; the count
            // below would show it.
            command(kind.id);
            const BaseTool* tool = page().tools().find(kind.type);
            ASSERT_TRUE(tool) << kind.name;
            EXPECT_EQ(tool->metaObject(), kind.create()->metaObject()) << kind.name;
        }
        EXPECT_THAT(page().tools().tools(), SizeIs(toolKinds().size()));
        EXPECT_EQ(page().toolMode(), ToolMode::Pencil);
        command(ActionId::NewWhitePage);
    }
}

TEST_F(ToolsOnPageTest, OnlyWhatASaveWouldKeepCountsAsAnEdit)
{
    int edits = 0;
    // Declared after `edits`, so it is destroyed first and ends the connection before the captured
    // counter goes.
    const QObject counter;
    QObject::connect(
        &page(), &PageScene::pageChanged, &counter,
        [&edits](PageScene*, PageChanges what) { edits += what & PageChange::Kept ? 1 : 0; });
    auto& ruler = place(ActionId::Ruler);
    EXPECT_EQ(edits, 1);
    tap(ruler, {400, 90});
    pull(ruler, {14, 75}, {144, 75}); // a marker
    // Neither a tap nor a marker is kept in the record, so the count stays.
    EXPECT_EQ(edits, 1);
    pull(ruler, {400, 90}, {400, 190});
    pull(ruler, {931, 96}, {831, 96});
    // The move and the stretching count once each, though each pull has many steps.
    EXPECT_EQ(edits, 3);

    auto& light = place(ActionId::SearchLight);
    dialogs.expectAndCancel();
    pressButton(light, "color");
    // Only placing the light has counted, not the cancelled colour.
    EXPECT_EQ(edits, 4);
    pull(light, {100, 100}, {200, 200});
    pressButton(light, "round");
    pressButton(light, "close");
    // One each for moving, rounding and closing.
    EXPECT_EQ(edits, 7);
}

TEST_F(ToolsOnPageTest, NothingIsPaintedOutsideTheBoundsEvenInMidDrag)
{
    const struct
    {
        ActionId tool;
        QPointF from;
        QPointF to;
    } drags[] = {
        {ActionId::Ruler, {100, 30}, {1300, 30}},      // a line beyond its end
        {ActionId::Ruler, {14, 75}, {1300, 75}},       // a marker at its end
        {ActionId::Triangles, {10, 100}, {10, -200}},  // a line beyond the corner
        {ActionId::Protractor, {67, 195}, {200, 720}}, // an arc below the diameter
        {ActionId::Protractor, {370, 11}, {700, 400}}, // an arm on the diameter
        {ActionId::Compasses, {541, 270}, {800, 0}},   // wide open
        {ActionId::Compasses, {520, 310}, {250, 250}}, // an arc
        {ActionId::Curtain, {1900, 540}, {900, 540}},  //
        {ActionId::SearchLight, {960, 540}, {10, 10}}, // the opening over the edge
    };
    // The ends are given as functions because they depend on a tool that is placed only here. A
    // new page for each drag lets the tool start in its standard place.
    const auto dragAndHold = [this](ActionId id, auto from, auto to) {
        command(ActionId::NewWhitePage);
        auto& tool = place(id);
        const QImage before = rendered(page());
        const auto points = pointsAlong(tool.mapToScene(from(tool)), to(tool));
        holdAndMove(view, points);
        // If the drag had taken hold of nothing, the check of the bounds would prove little.
        EXPECT_NE(rendered(page()), before) << int(id);
        EXPECT_TRUE(paintsWithinBounds(tool)) << int(id);
        // The button has been held so far, so that the unfinished line or arc was still the tool's
        // to paint. It must be up before the next drag.
        sendMouse(view, QEvent::MouseButtonRelease, points.last());
    };
    for (const auto& drag : drags) {
        dragAndHold(
            drag.tool, [&drag](const BaseTool&) { return drag.from; },
            [&drag](const BaseTool& tool) { return tool.mapToScene(drag.to); });
    }
    // Every tool of the table, by the middle of its body, over the page's corner.
    for (const ToolKind& kind : toolKinds()) {
        SCOPED_TRACE(kind.name);
        dragAndHold(kind.id, pointInside, [](const BaseTool&) { return QPointF(2, 2); });
    }
}

TEST_F(ToolsOnPageTest, RecordsHoldExactlyTheAgreedFields)
{
    const auto expectRecord = [this](ActionId id, int type, const auto&... payload) {
        const auto& tool = place(id);
        // The outline and matrix are the tool's own, so what is tested is the order and type of
        // the fields and the payload's values.
        EXPECT_EQ(written(tool), record(type, tool.shape(), tool.transform(), payload...)) << type;
    };
    const QColor grey(125, 125, 125);
    expectRecord(ActionId::Curtain, 101, QPixmap(), grey, QRectF(0, 0, 1920, 1080), QPointF());
    // The second rectangle is the opening widened by 15 on each side.
    expectRecord(ActionId::SearchLight, 102, QPixmap(), grey, QRectF(810, 390, 300, 300),
                 QRectF(795, 375, 330, 330), 0);
    expectRecord(ActionId::Ruler, 103, QRect(0, 25, 960, 100), QPointF(480, 360));
    expectRecord(ActionId::Protractor, 104, QRect(20, 20, 700, 700), false, QPointF(590, 310));
    expectRecord(ActionId::Compasses, 105);
    expectRecord(ActionId::Triangles, 106, QRectF(0, 0, 960, 540), QPointF(640, 360));
    EXPECT_EQ(written(BaseTool()), record(100, {}, {}));
}

TEST_F(ToolsOnPageTest, AbsurdRecordsGiveToolsThatCanStillBePainted)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    // The first spans all of int, so its width of 2^32 overflows; the second has its right and
    // bottom edges before the left and top ones.
    const QRect rects[] = {{QPoint(-kMax - 1, -kMax - 1), QPoint(kMax, kMax)},
                           {QPoint(kMax, kMax), QPoint(-kMax, -kMax)}};
    // The identity, a matrix that cannot be inverted, and one that scales beyond any screen.
    const QTransform matrices[] = {{}, {0, 0, 0, 0, 0, 0}, {1e9, 1e9, -1e9, 1e9, 0, 0}};
    for (const QTransform& matrix : matrices) {
        for (const int sign : {0, 1}) {
            const QRectF vast(0, 0, sign ? -1e9 : 1e9, 1e9);
            command(ActionId::NewWhitePage);
            for (const QByteArray& bytes :
                 {record(101, {}, matrix, QPixmap(), QColor(), vast, QPointF()),
                  record(102, {}, matrix, QPixmap(), QColor(), vast, vast, 7 + sign),
                  record(103, {}, matrix, rects[sign], QPointF()),
                  record(104, {}, matrix, rects[sign], true, QPointF()), record(105, {}, matrix),
                  record(106, {}, matrix, vast, QPointF())}) {
                RecordReader in(bytes);
                auto tool = readTool(in);
                ASSERT_TRUE(tool);
                // Whichever of the matrices the record holds, the tool must come out untransformed
                // and of a bounded width.
                EXPECT_TRUE(tool->transform().isIdentity());
                EXPECT_LT(tool->boundingRect().width(), 20'000);
                page().tools().addTool(std::move(tool));

                // A single missing byte at the end must make the reader refuse the whole record,
                // for each of the six types.
                RecordReader cutShort(bytes.chopped(1));
                EXPECT_FALSE(readTool(cutShort));
            }
            // Paints all six tools together, which has to come to an end.
            rendered(page());
        }
    }
    // Far beyond the last type, so that a new tool doesn't make it known.
    RecordReader unknown(record(int(ToolType::Base) + 1000, {}, {}));
    EXPECT_FALSE(readTool(unknown));
}

TEST_F(ToolsOnPageTest, ToolsFitALessonFromAnotherScreen)
{
    lesson().reset({1022, 766});
    auto& compasses = place<Compasses>(ActionId::Compasses);
    // Taken now, as reopening the lesson replaces the compasses.
    const QPointF needle = compasses.mapToScene(compasses.needleTip());
    // The light is placed last because reopened returns the page's last tool; the compasses' twin
    // is looked up by type instead.
    auto& light = reopened(place<SearchLight>(ActionId::SearchLight));

    // The cover is 2 px larger each way than the lesson's 1022 x 766, and the opening is centred
    // on it, not on the 1920 x 1080 desktop.
    EXPECT_EQ(light.geometry(), QRectF(0, 0, 1024, 768));
    EXPECT_EQ(light.opening().center(), QPointF(512, 384));
    const auto& twin = dynamic_cast<Compasses&>(*page().tools().find(ToolType::Compasses));
    EXPECT_EQ(twin.mapToScene(twin.needleTip()), needle);
}

} // namespace
