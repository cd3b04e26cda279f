/*
 * Fills the pen sheet from top to bottom: kinds of pen, inks, widths, line styles and
 * transparencies. The inks are three rows in one stack, and choosing a kind turns the stack to the
 * row that the pen's entry in penKinds() names. A click on an ink, a width or a transparency goes
 * out as a signal with that value, while kinds and line styles go out through actionClicked.
 */
#include "shell/toolbar/PenPanel.h"

#include "elements/strokes/PenKinds.h"
#include "shell/toolbar/MainToolbar.h"

#include <QBoxLayout>
#include <QStackedWidget>

namespace {
// The number in a button's name, and that in its picture's.
constexpr std::pair<int, int> kStamps[] = {{1, 1}, {2, 10}, {3, 2}, {5, 3},  {6, 4},
                                           {7, 5}, {8, 6},  {9, 7}, {10, 8}, {11, 9}};
// For example, button 3 is toolButton_texture3 and uses texture17.bmp.
constexpr std::pair<int, int> kTextures[] = {{1, 1}, {2, 10}, {3, 17}, {4, 18}, {5, 2},
                                             {6, 3}, {7, 5},  {8, 6},  {9, 7},  {10, 9}};
constexpr QSize kInkPictureSize(24, 24);

std::vector<CommandButton> penButtons()
{
    std::vector<CommandButton> buttons;
    for (const PenKind& pen : penKinds()) {
        buttons.push_back({pen.button, pen.caption, pen.picture, pen.action, pen.text});
    }
    return buttons;
}

// The page of the ink stack that shows the pen's pictures, or the colours.
int inkPageOf(ActionId action)
{
    for (const PenKind& pen : penKinds()) {
        if (pen.action == action)
            return int(pen.ink);
    }
    // An action that isn't in penKinds() falls back to the colours.
    return int(PenInk::Color);
}
} // namespace

PenPanel::PenPanel(MainToolbar& toolbar)
    : ValuePanel(toolbar, "label_pen", {591, 551}), m_inks(new QStackedWidget(this))
{
    // The vector from penButtons() lives until addKinds() returns, which is as long as the row
    // needs it.
    addKinds(" 类型", {penButtons()},
             [this](ActionId pen) { m_inks->setCurrentIndex(inkPageOf(pen)); });
    addInks();
    addWidths("toolButton_penwidth", {1, 2, 3, 5, 7, 9, 11, 13, 15, 20},
              [this](int width) { emit changePenWidth(width); });
    addLineStyles("toolButton_pen_style", {ActionId::PenSolid, ActionId::PenDash, ActionId::PenDot,
                                           ActionId::PenDashDot, ActionId::PenDashDotDot});
    addTransparencies("toolButton_pen_trans",
                      [this](int percent) { emit changePenTrans(percent); });
}

void PenPanel::addInks()
{
    const Row colors = makeRow();
    const auto sendColor = [this](const QColor& color) { emit changePenColor(color); };
    fillWithColors(colors, "toolButton_pencolor", {kViolet, kPlum}, sendColor, sendColor);

    const Row stamps = makeRow();
    for (const auto& [button, picture] : kStamps) {
        addPicture(stamps, QString("toolButton_obj%1").arg(button),
                   QString("objpen%1.png").arg(picture),
                   [this](const QPixmap& pix) { emit changePenObject(pix); });
    }
    const Row textures = makeRow();
    for (const auto& [button, picture] : kTextures) {
        addPicture(textures, QString("toolButton_texture%1").arg(button),
                   QString("texture%1.bmp").arg(picture),
                   [this](const QPixmap& pix) { emit changePenTuxture(pix); });
    }

    m_inks->setObjectName("stackedWidget");
    // Each row is 38 pixels high, 32 for a tile and 3 above and below, so turning the stack leaves
    // the sections under it in place.
    m_inks->setFixedHeight(colors.widget->height());
    for (const Row& page : {colors, stamps, textures}) // in the order of PenInk
        m_inks->addWidget(page.widget);
    addHeader(" 颜色");
    box()->addWidget(m_inks);
}

void PenPanel::addPicture(const Row& row, const QString& name, const QString& file,
                          const PictureHandler& onPicture)
{
    row.add(ToolButton::tile(name, file), [file, onPicture] {
        // Loaded and scaled on each click. The ratio is kept, so a 48 x 24 picture becomes 24 x
        // 12.
        const QPixmap picture(ToolButton::picturePath(file));
        onPicture(picture.scaled(kInkPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
}
