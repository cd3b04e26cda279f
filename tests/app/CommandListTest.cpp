/*
 * Checks the command list in the program's resources against the command tables of the window and
 * the board. Each listed command, apart from a few exceptions, and each one in the table of
 * unlisted commands must be found in exactly one of the two tables. Some ids are checked to have
 * no handler at all.
 */
#include "WindowFixture.h"

#include <QXmlStreamReader>

namespace {

// Entries of the command list that open a sub-menu or belong to the overlay alone.
const QSet<int> kNoBoardCommand = {int(ActionId::AlignMenu), int(ActionId::LayerMenu),
                                   int(ActionId::CombineMenu), int(ActionId::Screenshot)};

// Commands of menus, bars and keys that the list doesn't name.
constexpr ActionId kUnlisted[] = {
    ActionId::ResetPan,         ActionId::EditAnimation,  ActionId::InsertImagePage,
    ActionId::IdleTool,         ActionId::ReplayPause,    ActionId::ReplayStop,
    ActionId::MergeCells,       ActionId::BreakRow,       ActionId::BreakColumn,
    ActionId::InsertRow,        ActionId::InsertColumn,   ActionId::DeleteRow,
    ActionId::DeleteColumn,     ActionId::PlayAnimation,  ActionId::CloseWindow,
    ActionId::MaximizeWindow,   ActionId::MinimizeWindow, ActionId::SpeakText,
    ActionId::AddPinyin,        ActionId::Circumcircle,   ActionId::Incircle,
    ActionId::SkinPlain,        ActionId::SkinBlue,       ActionId::SkinPink,
    ActionId::SkinOrange,       ActionId::SkinGreen,      ActionId::FigureSolid,
    ActionId::FigureDash,       ActionId::FigureDot,      ActionId::FigureDashDot,
    ActionId::FigureDashDotDot,
};

class CommandListTest : public WindowFixture
{
protected:
    /// The window runs some commands itself and passes every command on to the board.
    int handlers(ActionId id) const
    {
        // Gives 0, 1 or 2. With 0 the command does nothing; with 2 it would run in the window and
        // again on the board.
        return int(window.commands().contains(id)) + int(view.commands().contains(id));
    }

    static QList<int> listedIds()
    {
        QFile file(":/UI/main_ch.xml");
        // EXPECT rather than ASSERT, which can't be used in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QList<int> ids;
        QXmlStreamReader xml(&file);
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("action")) {
                EXPECT_FALSE(xml.attributes().value("caption").isEmpty());
                ids << xml.attributes().value("id").toInt();
                // Moves past the action's end tag. Otherwise the next read would stop at that tag,
                // return false and end the loop after one entry.
                xml.skipCurrentElement();
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return ids;
    }
};

TEST_F(CommandListTest, EveryCommandReachesExactlyOneHandler)
{
    const QList<int> listed = listedIds();
    // Keeps an empty or shortened list from passing the loop below unnoticed.
    EXPECT_GT(listed.size(), 100);
    for (int id : listed) {
        if (!kNoBoardCommand.contains(id)) {
            EXPECT_EQ(handlers(ActionId(id)), 1) << "command " << id;
        }
    }
    for (ActionId id : kUnlisted)
        EXPECT_EQ(handlers(id), 1) << "command " << int(id);
    for (int id : {9, 27, 35, 453, 470})
        EXPECT_EQ(handlers(ActionId(id)), 0) << "command " << id;
}

} // namespace
