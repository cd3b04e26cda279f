/*
 * Gives overlay tests a live PPT_View over the desktop and the means to write on it and look at
 * the result. A test calls annotate first, or fills overlay itself, since view and page rely on
 * it. Drawing can go to the view directly or through the desktop's pointer, and shows then waits
 * for a screenshot with the expected colour.
 */
#pragma once

#include "pages/PageScene.h"
#include "platform/InputInjection.h"
#include "support/DialogScript.h"
#include "support/Images.h"
#include "support/Pointing.h"
#include "support/Printers.h"
#include "support/Wait.h"
#include "views/overlay/PPT_GraphicsView.h"
#include "views/overlay/PPT_View.h"

#include <QProcess>

#include <gmock/gmock.h>

/// A program that ends with the test.
struct Running : QProcess
{
    explicit Running(const QString& program, const QStringList& arguments = {})
    {
        start(program, arguments);
    }
    // Waits, so that the program has time to end by itself before QProcess's own destructor kills
    // what still runs.
    ~Running() override
    {
        terminate();
        waitForFinished();
    }
};

class OverlayFixture : public testing::Test
{
protected:
    PPT_GraphicsView& view() const { return *overlay->view(); }
    PageScene& page() const { return *view().currentPage(); }

    [[nodiscard]] bool takesInk() const
    {
        return QTest::qWaitForWindowExposed(overlay.get(), 30'000)
               && waitFor([this] { return view().takesInk(); });
    }

    [[nodiscard]] bool annotate()
    {
        overlay = std::make_unique<PPT_View>();
        overlay->openTransparent();
        overlay->show();
        return takesInk();
    }

    void clickLogo() { QTest::mouseClick(&view().toolbar(), Qt::LeftButton, {}, {30, 30}); }

    /// With the desktop's own pointer, so that it reaches whichever window takes it there.
    static void dragOnScreen(const QPoint& from, const QPoint& to)
    {
        platform::injectPointerMove(from);
        platform::injectLeftButton(true);
        for (const QPointF& point : pointsAlong(from, to))
            platform::injectPointerMove(point.toPoint());
        platform::injectLeftButton(false);
    }

    [[nodiscard]] static bool shows(const QColor& color, const QPoint& point)
    {
        // Paint takes time to reach the screen, so this polls; a colour that does not come costs
        // the whole wait.
        return waitFor([&] { return colorsMatch(screenshot().pixelColor(point), color, 12); });
    }

    DialogScript dialogs;
    // Declared after dialogs and so destroyed before it.
    std::unique_ptr<PPT_View> overlay;
};
