/*
 * Writes three small language files into a folder and checks the texts found in them. The loaded
 * languages are shared by the whole program, so the fixture loads them before each test, loads
 * them again to stand for a restart, and replaces them with a missing folder at the end.
 */
#include "foundation/UiText.h"

#include "FolderFixture.h"
#include "foundation/widgets/MenuEx.h"
#include "foundation/widgets/ToolbarEx.h"

namespace {

class UiTextTest : public FolderFixture
{
protected:
    UiTextTest()
    {
        // The byte order mark, the CRLF line ends and the suffix in capitals must not get in the
        // way. Text 24 is empty.
        write("French/Chinese.DLL", "\xef\xbb\xbf[Title]\r\nDescription=Chinese\r\n[Text]\r\n23="
                                    "复制\r\n24=\r\n30=对齐\r\n31=左\r\n");
        write("French/English.dll",
              "[Text]\n540=Save, or lose 1,000 strokes?\n541=\"a; b, c\\n\"\n");
        write("French/English2.dll", "[Title]\nDescription=English2\n[Text]\n540=Other\n");
        restart();
    }
    ~UiTextTest() override { loadLanguages(path("missing")); }

    void restart() { loadLanguages(path("French")); }
};

} // namespace

TEST_F(UiTextTest, TextsKeepTheirCommasAndQuotedParts)
{
    EXPECT_EQ(uiText(540, ""), "Save, or lose 1,000 strokes?");
    EXPECT_EQ(uiText(541, ""), "a; b, c\n");
}

TEST_F(UiTextTest, ChosenLanguageSurvivesARestartAndFallsBackToEnglish)
{
    EXPECT_EQ(languageList(), QStringList({"Chinese", "English", "English2"}));
    setLanguage("Chinese");
    restart();

    EXPECT_EQ(currentLanguage(), "Chinese");
    EXPECT_EQ(uiText(ActionId::Copy, "Copy"), "复制");
    EXPECT_EQ(uiText(ActionId::Cut, "Cut"), "Cut");
    // The chosen file has no 540, so the caller's text is used, although English.dll has one.
    EXPECT_EQ(uiText(540, "Save?"), "Save?");
}

TEST_F(UiTextTest, NeitherTheFolderNorALongerNameIsMistakenForTheLanguage)
{
    // "English" is also the start of "English2", whose 540 is "Other".
    for (const char* name : {"English", "French", ""}) {
        setLanguage(name);
        EXPECT_EQ(currentLanguage(), "English");
        EXPECT_TRUE(uiText(540, "").startsWith("Save")) << name;
    }
}

TEST_F(UiTextTest, MenusAndToolBarsFollowTheLanguage)
{
    ToolbarEx bar;
    QAction* copy = bar.addAction({}, "Copy", ActionId::Copy);
    MenuEx menu(ActionId::EditMenu);
    QAction* cut = menu.addAction("Cut", ActionId::Cut);
    MenuEx align("Align", ActionId::AlignMenu);
    QAction* left = align.addAction("Left", ActionId::AlignLeft);
    menu.addMenu(&align);

    setLanguage("Chinese");
    bar.retranslate();
    // Reaches the submenu as well: align is not retranslated on its own.
    menu.retranslate();

    EXPECT_EQ(copy->toolTip(), "复制");
    EXPECT_EQ(cut->text(), "Cut");
    EXPECT_EQ(align.title(), "对齐");
    EXPECT_EQ(left->text(), "左");
}
