/*
 * Checks formulas from the keys of the input panel to the object on the page, and the MathML
 * filter beneath them. Keys write TeX into the panel's line edit, inserting turns it into an
 * object on the page, and saving and reopening must give the same picture. The later tests skip
 * the panel: they pass TeX through `texToMathMl` into a `MathObject`, whose size comes from its
 * layout, or hand markup directly to `safeMathMl`.
 */
#include "EntryFixture.h"
#include "elements/formulas/MathObject.h"
#include "elements/formulas/SafeMathMl.h"
#include "platform/Tex.h"
#include "support/FileContents.h"
#include "support/Images.h"
#include "views/entry/MathInput.h"
#include "views/lesson/LessonDocument.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class FormulaTest : public EntryFixture
{
protected:
    // The panel must already exist below the view, because the pointer that is found is
    // dereferenced.
    MathInput& panel() const { return *view.findChild<MathInput*>(); }
    QLineEdit* tex() const { return panel().findChild<QLineEdit*>(); }

    // Clicks the keys by caption, in the order given. A caption that no key bears is passed over
    // silently and shows up only in the TeX compared afterwards.
    void tap(const QStringList& captions)
    {
        for (const QString& caption : captions) {
            for (QPushButton* key : panel().findChildren<QPushButton*>()) {
                if (key->text() == caption)
                    key->click();
            }
        }
    }
};

TEST_F(FormulaTest, KeysBuildAFormulaThatReopensAsItLooked)
{
    command(ActionId::Select);
    // Marks the spot: the formula's top left corner is expected at (300, 700).
    click(view, {300, 700});
    command(ActionId::MathInput);
    // The first ▶ leaves the exponent, the second the root and the third the numerator, so that
    // "2", "a" land in the denominator.
    tap({"a/b", "−", "b", "±", "√", "b", "xⁿ", "2", "▶", "−", "4", "a", "c", "▶", "▶", "2", "a"});
    EXPECT_EQ(tex()->text(), R"(\frac{-b\pm \sqrt{b^{2}-4ac}}{2a})");
    tap({"Insert"});
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(tex()->text(), "");
    EXPECT_TRUE(view.document().hasUnsavedEdits());

    ASSERT_EQ(page().objects().size(), 1);
    BaseObject* formula = page().objects().first();
    const QRect box = formula->rect().toRect();
    EXPECT_EQ(box.topLeft(), QPoint(300, 700));
    EXPECT_GT(box.height(), 70); // two storeys
    // Red sets the formula's ink apart from the page, so that it can be counted below.
    formula->setColor(Qt::red);
    const QImage before = rendered(page());
    int barLength = 0;
    // Counts the red pixels of each row and keeps the highest count. The fraction bar is the one
    // long unbroken row, so it must fill over 85% of the box's width.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int red = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            red += colorsMatch(before.pixelColor(x, y), Qt::red, 130);
        barLength = std::max(barLength, red);
    }
    EXPECT_GT(barLength, box.width() * 0.85);
    // The formula must not paint a ground of its own: its corner looks like the empty page at (10,
    // 10).
    EXPECT_EQ(before.pixel(box.topLeft()), before.pixel(10, 10));

    const QString path = folder.filePath("a.iwb");
    ASSERT_TRUE(view.document().saveTo(path));
    ASSERT_TRUE(view.document().openPath(path));
    // `page()` is asked anew here, since opening the file replaces the lesson that `formula`
    // belonged to.
    EXPECT_TRUE(imagesMatch(rendered(page()), before));
}

TEST_F(FormulaTest, IncompleteFormulaIsNotInsertedAndClosingClearsIt)
{
    command(ActionId::MathInput);
    // The brace stays open and the denominator is missing, so Return must leave the panel open
    // with the text in it.
    QTest::keyClicks(tex(), "\\frac{1");
    QTest::keyClick(tex(), Qt::Key_Return);
    EXPECT_TRUE(panel().isVisible());
    panel().close();
    EXPECT_EQ(tex()->text(), "");
    EXPECT_TRUE(page().objects().isEmpty());
}

/// A suite of its own, so that nothing has been laid out before.
using WebModuleTest = FormulaTest;

TEST_F(WebModuleTest, WebEngineIsLoadedOnlyWhenTheFirstFormulaIsLaidOut)
{
    const auto isLoaded = [] { return isLibraryLoaded("libQt5WebKit"); };
    EXPECT_FALSE(isLoaded());
    command(ActionId::MathInput);
    EXPECT_FALSE(isLoaded());

    MathObject formula;
    ASSERT_TRUE(formula.setContent(platform::texToMathMl("x^2")));
    // Width and height are given as zero. The box is not empty afterwards, so the size comes from
    // laying the formula out, and by then the library must be loaded.
    formula.setRect({10, 10, 0, 0});
    EXPECT_FALSE(formula.rect().isEmpty());
    EXPECT_TRUE(isLoaded());
}

TEST(MathMlTest, OnlyHarmlessMarkupGetsThrough)
{
    // Pairs of markup and expected result, where an empty result means that the whole input is
    // refused. Unwanted elements, attributes and an oversized width are dropped and the rest is
    // kept, while CDATA turns into escaped text. Refused outright are an entity declaration, an
    // unclosed element, a root other than math, and fractions nested 20 deep.
    const std::pair<QString, QString> cases[] = {
        {"<m:math><m:mi mathvariant='bold'>&pi;&lt;</m:mi></m:math>",
         "<math><mi mathvariant=\"bold\">&pi;&lt;</mi></math>"},
        {"<math><mtext><iframe src='http://localhost/'/><script>x()</script></mtext></math>",
         "<math><mtext></mtext></math>"},
        {"<math href='http://localhost/' style='background:url(a)' onload='x()'/>",
         "<math></math>"},
        {"<math><mtext><![CDATA[<img src=a>]]></mtext></math>",
         "<math><mtext>&lt;img src=a&gt;</mtext></math>"},
        {"<math><mspace width='99999em'/><mspace width='0.167em'/></math>",
         "<math><mspace></mspace><mspace width=\"0.167em\"></mspace></math>"},
        {"<!DOCTYPE math [<!ENTITY a 'aaaa'>]><math>&a;</math>", ""},
        {"<math><mi>x</math>", ""},
        {"<html/>", ""},
        {"<math>" + QString("<mfrac><mn>1</mn>").repeated(20) + "<mn>1</mn>"
             + QString("</mfrac>").repeated(20) + "</math>",
         ""},
    };
    for (const auto& [given, safe] : cases)
        EXPECT_EQ(safeMathMl(given), safe);
}

TEST(MathMlTest, SchoolFormulasAreNotTooDeep)
{
    // The counterpart to the 20 nested fractions refused above: the first formula nests four, and
    // must still be accepted and laid out.
    for (const char* tex : {R"(1+\frac{1}{1+\frac{1}{1+\frac{1}{1+\frac{1}{1+x}}}})",
                            R"(s=\sqrt{\frac{\sum_{i=1}^{n}\left(x_i-\bar{x}\right)^2}{n-1}})",
                            R"(\begin{pmatrix}1&\frac{a+b}{2}\\3&4\end{pmatrix})"}) {
        MathObject formula;
        EXPECT_TRUE(formula.setContent(platform::texToMathMl(tex))) << tex;
        formula.setRect({10, 10, 0, 0});
        EXPECT_FALSE(formula.rect().isEmpty()) << tex;
    }
}

} // namespace
