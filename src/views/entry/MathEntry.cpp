/*
 * Opens the formula panel and turns each formula that it emits into a MathObject on the page that
 * is current at that moment.
 */
#include "views/entry/MathEntry.h"

#include "elements/formulas/MathObject.h"
#include "pages/PageScene.h"
#include "pages/input/PageInput.h"
#include "views/GraphicsView.h"
#include "views/entry/MathInput.h"

MathEntry::MathEntry(GraphicsView& view) : QObject(&view), m_view(view) {}

void MathEntry::addCommands(CommandTable& commands)
{
    commands.add(ActionId::MathInput, [this] { showMathInput(); });
}

void MathEntry::showMathInput()
{
    // The panel is made and connected once and then reused. Connecting at each opening would
    // insert a formula several times.
    if (!m_panel) {
        m_panel = new MathInput(&m_view);
        connect(m_panel, &MathInput::inserted, this, &MathEntry::insertMath);
    }
    m_panel->present();
}

void MathEntry::insertMath(const QString& mathml)
{
    PageScene* page = m_view.currentPage();
    page->finishPlayback();
    auto* formula = new MathObject;
    formula->setContent(mathml);
    formula->setFontSize(MathObject::kPointSize);
    // QSizeF() is an invalid size, so the rectangle carries only a position, the point of the
    // press.
    formula->setRect({page->input().pressPoint(), QSizeF()});
    page->addObject(formula);
    page->markChanged(PageChange::Kept | PageChange::Drawn);
}
