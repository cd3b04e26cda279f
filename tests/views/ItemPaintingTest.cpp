// The board's view doesn't save the painter around each item, so each must leave it as it found
// it, or the items painted after it would be drawn with its pen, clip or blending.

#include "support/BoardFixture.h"
#include "views/lesson/LessonDocument.h"

#include <QDebug>
#include <QStyleOptionGraphicsItem>

namespace {

using ItemPaintingTest = BoardFixture;

QString stateOf(const QPainter& painter)
{
    QString state;
    QDebug(&state) << painter.pen() << painter.brush() << painter.brushOrigin()
                   << painter.font().toString() << painter.background() << painter.backgroundMode()
                   << painter.compositionMode() << painter.renderHints() << painter.opacity()
                   << painter.worldTransform() << painter.layoutDirection() << painter.hasClipping()
                   << (painter.hasClipping() ? painter.clipBoundingRect() : QRectF());
    return state;
}

/// Paints the item alone, as a view does, from a painter in a state that no item would choose.
/// Empty when the painter is left so; else the state before and after.
std::string leftChangedBy(QGraphicsItem& item, QStyle::State state)
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(Qt::darkCyan, 3, Qt::DashLine));
    painter.setBrush(Qt::Dense4Pattern);
    painter.setFont(QFont("Serif", 17));
    painter.setWorldTransform(item.sceneTransform());
    painter.setOpacity(item.effectiveOpacity());
    QStyleOptionGraphicsItem option;
    option.state = state;
    option.exposedRect = item.boundingRect();
    option.rect = option.exposedRect.toAlignedRect();
    const QString before = stateOf(painter);
    item.paint(&painter, &option, nullptr);
    const QString after = stateOf(painter);
    return before == after ? std::string() : (before + "\n" + after).toStdString();
}

TEST_F(ItemPaintingTest, EveryObjectAndToolLeavesThePainterAsItFoundIt)
{
    // One object of every kind and every teaching tool.
    ASSERT_TRUE(view.document().openPath(GOLDEN_FOLDER "/lesson.iwb"));
    const QList<QGraphicsItem*> items = page().items();
    ASSERT_GT(items.size(), 40);
    const auto expectLeftAlone = [&items](const char* how) {
        for (QGraphicsItem* item : items) {
            const std::string name = item->toGraphicsObject()
                                         ? item->toGraphicsObject()->metaObject()->className()
                                         : typeid(*item).name();
            for (const QStyle::State state : {QStyle::State(QStyle::State_None),
                                              QStyle::State_Selected | QStyle::State_HasFocus})
                EXPECT_EQ(leftChangedBy(*item, state), "") << how << ' ' << name;
        }
    };
    expectLeftAlone("as opened");
    for (BaseObject* object : page().objects()) {
        object->setSelected(true);
        const QPointF middle = object->mapToScene(object->rect().center());
        object->eraseAt({middle - QPointF(15, 15), QSizeF(30, 30)});
    }
    expectLeftAlone("selected and erased");
}

} // namespace
