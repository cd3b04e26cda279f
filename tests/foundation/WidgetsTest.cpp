/*
 * Checks the program's own widgets by sending them clicks, presses and drags and looking at the
 * outcome. Limits are pinned down by one value just inside and one just outside. AboveTheBoardTest
 * needs a real screen: it puts up a green window and decides from the screen's pixels whether
 * something covers its centre.
 */
#include "foundation/Desktop.h"
#include "foundation/Icons.h"
#include "foundation/widgets/BaseDialog.h"
#include "foundation/widgets/DropListWidget.h"
#include "foundation/widgets/GraphicsButton.h"
#include "foundation/widgets/ListWidgetEx.h"
#include "foundation/widgets/MenuEx.h"
#include "foundation/widgets/MessageBoxes.h"
#include "foundation/widgets/WaitPicture.h"
#include "support/DialogScript.h"
#include "support/Images.h"
#include "support/Wait.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

TEST(WidgetsTest, EntriesAreFoundInSubMenusUntilTheyAreDeleted)
{
    MenuEx menu(ActionId::EditMenu);
    MenuEx align(ActionId::AlignMenu);
    QAction* left = align.addAction("Left", ActionId::AlignLeft);
    menu.addMenu(&align);

    EXPECT_EQ(menu.enableAction(ActionId::AlignLeft, false), left);
    EXPECT_FALSE(left->isEnabled());
    // Deletes the action, so left dangles from here on, and the search must not come upon it
    // through a kept pointer.
    align.clear();
    EXPECT_EQ(menu.enableAction(ActionId::AlignLeft, true), nullptr);
}

TEST(WidgetsTest, DialogIsAWindowThatItsClosePictureAccepts)
{
    QWidget parent;
    BaseDialog dialog(&parent);
    dialog.resize(360, 200);
    EXPECT_TRUE(dialog.isWindow());

    // In a dialog 360 wide the picture covers x 322 to 351 and y 2 to 31. The cases are two of its
    // corners and a point one pixel beyond each.
    const std::pair<QPoint, bool> cases[] = {
        {{322, 2}, true}, {{351, 31}, true}, {{321, 2}, false}, {{351, 32}, false}};
    for (const auto& [point, accepts] : cases) {
        // Clears the result that an earlier click has left.
        dialog.setResult(QDialog::Rejected);
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, point);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, accepts);
    }
}

TEST(WidgetsTest, DialogIsDraggedByItsTitleBandOnly)
{
    // Pressed at (10, 39) and moved to (300, 300) on the screen, the dialog ends at (300 - 10, 300
    // - 39) = (290, 261). A press at y 40 is below the band and leaves it at (50, 50).
    for (const auto& [y, end] : {std::pair(39, QPoint(290, 261)), std::pair(40, QPoint(50, 50))}) {
        BaseDialog dialog;
        dialog.setGeometry(50, 50, 360, 200);
        QTest::mousePress(&dialog, Qt::LeftButton, {}, {10, y});
        QMouseEvent move(QEvent::MouseMove, {250, 250}, {300, 300}, Qt::NoButton, Qt::LeftButton,
                         {});
        QApplication::sendEvent(&dialog, &move);
        EXPECT_EQ(dialog.pos(), end);
    }
}

TEST(WidgetsTest, DragCarriesTheFirstItemsPath)
{
    ListWidgetEx list;
    for (const char* path : {"/a", "/b"})
        (new QListWidgetItem(&list))->setData(Qt::UserRole, path);
    const QAbstractItemModel* model = list.model();
    const std::unique_ptr<QMimeData> mime(
        model->mimeData({model->index(0, 0), model->index(1, 0)}));

    EXPECT_EQ(mime->formats(), QStringList("reslib"));
    // A QString as QDataStream writes it: the length in bytes, 4, then '/' and 'a' in big-endian
    // UTF-16. Nothing of "/b" follows.
    EXPECT_EQ(mime->data("reslib"), QByteArray::fromHex("00000004 002f 0061"));
}

TEST(WidgetsTest, ChooserListReportsPressesOnItems)
{
    DropListWidget list;
    QList<QListWidgetItem*> pressed;
    QObject::connect(&list, &DropListWidget::mousePress,
                     [&](DropListWidget*, QListWidgetItem* item) { pressed << item; });
    QTest::mouseClick(list.viewport(), Qt::LeftButton);
    auto* item = new QListWidgetItem("Pen", &list);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
    EXPECT_EQ(pressed, QList<QListWidgetItem*>{item});
}

TEST(WidgetsTest, ButtonClicksUnlessTheFingerSlidAway)
{
    QGraphicsScene scene;
    auto* button = new GraphicsButton("", 7);
    scene.addItem(button);
    QSignalSpy clicks(button, &GraphicsButton::clicked);
    const auto send = [&](QEvent::Type type, double x) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(Qt::LeftButton);
        event.setScenePos({x, 0});
        scene.sendEvent(button, &event);
    };

    // From 50, a slide of 9.9 still clicks and one of 10 doesn't, so the count is 1 after both
    // rounds. The button goes back to full size either way.
    for (const double releaseX : {59.9, 60.0}) {
        send(QEvent::GraphicsSceneMousePress, 50);
        EXPECT_DOUBLE_EQ(button->transform().m11(), 0.95);
        send(QEvent::GraphicsSceneMouseRelease, releaseX);
        EXPECT_TRUE(button->transform().isIdentity());
        ASSERT_EQ(clicks.size(), 1);
    }
    EXPECT_EQ(clicks[0][0].toInt(), 7);
}

TEST(WidgetsTest, SwatchHasABlackOutline)
{
    const QImage swatch = colorIcon(Qt::red, 20, 12).pixmap(20, 12).toImage();
    EXPECT_EQ(swatch.pixelColor(0, 0), Qt::black);
    // The last pixel is black and the one diagonally inside it red, so the outline is one pixel
    // wide.
    EXPECT_EQ(swatch.pixelColor(19, 11), Qt::black);
    EXPECT_EQ(swatch.pixelColor(18, 10), Qt::red);
}

namespace {

/// A green full-screen window, watched through the screen's own pixels.
class AboveTheBoardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_board.setPalette(QPalette(Qt::green, Qt::green));
        m_board.showFullScreen();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_board, 30000));
        ASSERT_TRUE(centreBecomes(false));
    }

    // Covered means that the centre has any colour but pure green.
    static bool centreBecomes(bool covered)
    {
        const auto reached = [covered] {
            return (screenshot().pixelColor(desktopRect().center()) != Qt::green) == covered;
        };
        return waitFor(reached);
    }

    QWidget m_board;
};

} // namespace

TEST_F(AboveTheBoardTest, WaitPictureComesAndGoes)
{
    for (int round = 0; round < 2; ++round) {
        // In the first round nothing is shown yet, so hiding has to work then too.
        hideWait();
        EXPECT_TRUE(centreBecomes(false));
        showWait();
        EXPECT_TRUE(centreBecomes(true));
    }
    hideWait();
}

TEST_F(AboveTheBoardTest, ErrorIsSeen)
{
    DialogScript script;
    // Set before showError() is called, since the box is checked and closed from inside this
    // callback.
    script.expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Error");
        EXPECT_TRUE(centreBecomes(true));
        box.accept();
    });
    showError("The disk is full");
}
