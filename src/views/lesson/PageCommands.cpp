#include "views/lesson/PageCommands.h"

#include "foundation/Folders.h"
#include "foundation/UiText.h"
#include "foundation/widgets/MessageBoxes.h"
#include "platform/DesktopPicture.h"
#include "platform/FileDialogs.h"
#include "views/GraphicsView.h"
#include "views/capture/ClearScreen.h"
#include "views/lesson/Lesson.h"

#include <QFileInfo>

PageCommands::PageCommands(GraphicsView& view)
    : QObject(&view), m_view(view), m_pictureFolder(appDir() + "/Media/background")
{
}

void PageCommands::addCommands(CommandTable& commands)
{
    Lesson* lesson = &m_view.lesson();
    commands.add(ActionId::FirstPage, [lesson] { lesson->gotoPage(0); });
    commands.add(ActionId::PreviousPage,
                 [lesson] { lesson->gotoPage(lesson->currentIndex() - 1); });
    commands.add(ActionId::NextPage, [lesson] { lesson->gotoPage(lesson->currentIndex() + 1); });
    commands.add(ActionId::LastPage, [lesson] { lesson->gotoLastPage(); });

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
    commands.add(ActionId::NewPage, [this] { m_view.actionClicked(m_lastNewPageKind); });
}

void PageCommands::newImagePage()
{
    const QString path = platform::askOpenPath(&m_view, uiText(588, "Open File"), m_pictureFolder,
                                               "images(*.jpg;*.png;*.bmp;)");
    if (path.isEmpty())
        return;
    m_pictureFolder = QFileInfo(path).path();
    const StoredPicture picture = StoredPicture::fromFile(path);
    if (picture.isNull())
        showError("Can not read the picture " + path);
    else
        m_view.lesson().newPicturePage(picture);
}

void PageCommands::newScreenPage()
{
    uncoverDesktop(m_view);
    const QPixmap desktop = platform::grabDesktop();
    emit m_view.boardVisibilityWanted(true);
    m_view.lesson().newPicturePage(desktop);
}
