/*
 * Covers the desktop with a frameless window that holds two sketch views side by side, each with
 * its own page and toolbar.
 */
#include "views/overlay/Double_View.h"

#include "foundation/Desktop.h"
#include "foundation/widgets/MessageBoxes.h"
#include "views/overlay/Screenshots.h"
#include "views/overlay/SketchView.h"

namespace {
constexpr int kGap = 6;

class Double_GraphicsView : public SketchView
{
public:
    Double_GraphicsView(const QRect& place, QWidget* parent)
        : SketchView(place.size(), FoldableToolbar::Buttons::Drawing, parent)
    {
        move(place.topLeft());
        showPage(createPage());
        toolbar().move((width() - toolbar().width()) / 2, height() - toolbar().height() - 5);
        m_commands.add(ActionId::Screenshot, captureScreen);
    }

private:
    static void captureScreen()
    {
        // An empty string means that there is no error to show.
        if (const QString error = saveScreenshot(); !error.isEmpty())
            showError(error);
    }
};
} // namespace

Double_View::Double_View() : QDialog(nullptr, Qt::FramelessWindowHint)
{
    setWindowTitle("Tabulo");
    setStyleSheet("Double_View { background: rgb(125, 125, 125); }");
    setGeometry(desktopRect());
    setWindowState(Qt::WindowFullScreen);

    // A width of 1920 gives two views of 957, the right one at 963, with 6 between them. The right
    // view is placed from the right edge, so an odd width only widens the gap to 7.
    const int halfWidth = (width() - kGap) / 2;
    for (int left : {0, width() - halfWidth})
        new Double_GraphicsView({left, 0, halfWidth, height()}, this);
}
