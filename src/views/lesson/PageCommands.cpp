/*
 * Binds the page commands to the view's lesson. Turning pages goes straight to Lesson, while new
 * pages are white, made from a chosen picture, or made from a picture of the desktop. Each of
 * these records its kind, which the plain NewPage command then repeats.
 */
#include "views/lesson/PageCommands.h"

#include "foundation/Desktop.h"
#include "foundation/widgets/MessageBoxes.h"
#include "platform/DesktopPicture.h"
#include "views/GraphicsView.h"
#include "views/capture/ClearScreen.h"
#include "views/lesson/Lesson.h"

PageCommands::PageCommands(GraphicsView& view) : QObject(&view), m_view(view) {}

void PageCommands::addCommands(CommandTable& commands)
{
    Lesson* lesson = &m_view.lesson();
    commands.add(ActionId::FirstPage, [lesson] { lesson->gotoPage(0); });
    // No check for the first or last page is needed, because gotoPage() clamps: from index 0 this
    // asks for -1 and stays at 0.
    commands.add(ActionId::PreviousPage,
                 [lesson] { lesson->gotoPage(lesson->currentIndex() - 1); });
    commands.add(ActionId::NextPage, [lesson] { lesson->gotoPage(lesson->currentIndex() + 1); });
    commands.add(ActionId::LastPage, [lesson] { lesson->gotoLastPage(); });

    // The New and Insert commands of a kind do the same, and both record the New one.
    commands.add({ActionId::NewWhitePage, ActionId::InsertWhitePage}, [this, lesson] {
        m_lastNewPageKind = ActionId::NewWhitePage;
        lesson->newWhitePage();
    });
    commands.add({ActionId::NewImagePage, ActionId::InsertImagePage}, [this] {
        m_lastNewPageKind = ActionId::NewImagePage;
        newImagePage();
    });
    commands.add({ActionId::NewScreenPage, ActionId::InsertScreenPage}, [this] {
        m_lastNewPageKind = ActionId::NewScreenPage;
        newScreenPage();
    });
    // Goes back through the view's command handling, so after a picture page this asks for a
    // picture again.
    commands.add(ActionId::NewPage, [this] { m_view.actionClicked(m_lastNewPageKind); });
}

void PageCommands::newImagePage()
{
    const StoredPicture picture = m_backgrounds.ask(&m_view);
    // Null after a cancel or an unreadable file, and then no page is added.
    if (!picture.isNull())
        m_view.lesson().newPicturePage(picture);
}

void PageCommands::newScreenPage()
{
    // The order matters: the desktop is uncovered before it is grabbed, and the board is asked
    // back before the result is looked at, so it returns after a failed grab too.
    uncoverDesktop(m_view);
    const platform::DesktopPicture desktop = platform::grabDesktop();
    m_view.requestBoardVisible(true);
    if (desktop.isNull())
        showNotice(desktop.notice());
    else
        m_view.lesson().newPicturePage(atInterfaceSize(desktop.picture));
}
