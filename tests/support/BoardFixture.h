#pragma once

#include "pages/PageScene.h"
#include "support/DialogScript.h"
#include "support/Pointing.h"
#include "support/Printers.h"
#include "views/GraphicsView.h"
#include "views/lesson/Lesson.h"

#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

/// The real board, full screen, with a folder for files and a script for dialogs.
class BoardFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        view.showFullScreen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, 30'000));
    }

    PageScene& page() const { return *view.currentPage(); }
    Lesson& lesson() const { return view.lesson(); }
    void command(ActionId id) { view.actionClicked(id); }

    /// Drags the current tool along a line.
    void draw(const QPointF& from = {100, 100}, const QPointF& to = {500, 100})
    {
        drag(view, pointsAlong(from, to));
    }

    QTemporaryDir folder;
    DialogScript dialogs;
    GraphicsView view;
};
