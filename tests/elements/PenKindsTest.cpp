#include "elements/strokes/PenKinds.h"
#include "elements/ObjectFactory.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A row copied for a new pen and not wholly changed would give two buttons one command, or one
// type two pens.
TEST(PenKindsTest, NoTwoPensShareATypeACommandOrAButton)
{
    std::set<ObjectType> types;
    std::set<ActionId> actions;
    std::set<std::string> buttons;
    std::set<std::string> pictures;
    for (const PenKind& pen : penKinds()) {
        SCOPED_TRACE(pen.button);
        EXPECT_TRUE(types.insert(pen.type).second);
        EXPECT_TRUE(actions.insert(pen.action).second);
        EXPECT_TRUE(buttons.insert(pen.button).second);
        EXPECT_TRUE(pictures.insert(pen.picture).second);
        EXPECT_TRUE(isCurveType(pen.type));
    }
}

// The factory reads a stroke with the pen's class, and nothing else is a stroke.
TEST(PenKindsTest, OnlyThePensMakeStrokes)
{
    for (int type = 0; type <= 255; ++type) {
        SCOPED_TRACE(type);
        const auto object = createObject(ObjectType(type));
        const bool isStroke = qobject_cast<CurveObject*>(object.get()) != nullptr;
        EXPECT_EQ(isStroke, penKindOf(ObjectType(type)) != nullptr);
        EXPECT_EQ(isStroke, isCurveType(ObjectType(type)));
    }
}

} // namespace
