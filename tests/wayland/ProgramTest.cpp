#include "Compositor.h"

#include "e2e/Desktop.h"
#include "e2e/RunningTabulo.h"
#include "foundation/Folders.h"
#include "support/Images.h"
#include "support/Wait.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(WaylandProgramTest, BoardComesUpOverTheDesktopAndInkLandsUnderThePen)
{
    const QColor desktopColor(51, 102, 204);
    compositor::paintDesktop(desktopColor);
    ASSERT_TRUE(compositor::shows(desktopColor, {960, 20}));

    const QTemporaryDir user;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", user.path());
    environment.insert("TMPDIR", user.path());
    // The board chooses its scale itself, as from a session that asks for none.
    environment.remove("QT_SCALE_FACTOR");
    RunningTabulo tabulo(appDir() + "/tabulo", {}, environment, user.path());
    ASSERT_TRUE(compositor::shows(RunningTabulo::kBoardColor, {960, 20}));

    const auto write = [](int y) {
        QPolygon line;
        for (int x = 500; x <= 700; x += 10)
            line << QPoint(x, y);
        desktop::drag(line);
        return compositor::shows(Qt::black, {600, y}, 60);
    };
    EXPECT_TRUE(write(300));
    EXPECT_TRUE(compositor::shows(RunningTabulo::kBoardColor, {600, 340}));

    // New makes a page; pressed again, it offers the screen as a page. The pen stays the tool.
    constexpr QPoint kNewPage(1698, 1035);
    constexpr QPoint kScreenPage(1694, 968);
    // Beside the entry's caption, where neither its icon nor its text lies.
    constexpr QPoint kMenu(1770, 968);
    desktop::tap(kNewPage);
    ASSERT_TRUE(compositor::shows(RunningTabulo::kBoardColor, {600, 300}));
    desktop::tap(kNewPage);
    ASSERT_TRUE(waitFor([&] {
        return !colorsMatch(compositor::pictureOf({kMenu, QSize(1, 1)}).pixelColor(0, 0),
                            RunningTabulo::kBoardColor, 30);
    }));
    const QRect pageNumber(1790, 1015, 55, 35);
    const QImage before = compositor::pictureOf(pageNumber);
    desktop::tap(kScreenPage);
    // The board and its tool bar step aside for the picture, and come back with it as the third
    // page: one that a new colour of the desktop leaves as it is.
    ASSERT_TRUE(waitFor([&] {
        const QImage now = compositor::pictureOf(pageNumber);
        return now != before && !colorsMatch(now.pixelColor(2, 2), desktopColor, 8);
    }));
    ASSERT_TRUE(compositor::shows(desktopColor, {600, 300}));
    compositor::paintDesktop(Qt::yellow);
    EXPECT_TRUE(write(500));
    EXPECT_TRUE(compositor::shows(desktopColor, {600, 300}));
}

} // namespace
