/*
 * Shows a real main window for each test and holds the test back until it is active and as wide as
 * the screen.
 */
#pragma once

#include "app/WhiteBoard.h"
#include "foundation/Folders.h"
#include "pages/PageScene.h"
#include "shell/toolbar/MainToolbar.h"
#include "support/DialogScript.h"
#include "support/Printers.h"
#include "support/Wait.h"
#include "views/GraphicsView.h"
#include "views/ToolSettings.h"
#include "views/lesson/Lesson.h"

#include <QScreen>

#include <gmock/gmock.h>

/// The main window after its start: full screen, with the tool bar and the keyboard.
class WindowFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(waitFor([this] {
            return window.mainToolbar() && window.isActiveWindow()
                   && window.width() == window.screen()->size().width();
        }));
    }

    // A skin or pen width stored by one test must not reach the next.
    void TearDown() override { QFile::remove(configPath()); }

    DialogScript dialogs;
    WhiteBoard window;
    // References are bound in order of declaration, so the window must stay above them.
    GraphicsView& view = *window.graphicsView();
    ToolSettings& tools = view.toolSettings();
    Lesson& lesson = view.lesson();
};
