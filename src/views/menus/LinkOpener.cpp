/*
 * Follows a link once the mouse event that reported it is over. A web address goes to the platform
 * unless it names a local file, which is then treated like a file link. Of the files,
 * presentations are handed on by signal, programs are refused with a message and the rest are
 * opened by the platform.
 */
#include "views/menus/LinkOpener.h"

#include "foundation/widgets/MessageBoxes.h"
#include "pages/PageScene.h"
#include "platform/Launcher.h"
#include "views/GraphicsView.h"
#include "views/lesson/Lesson.h"

#include <QFileInfo>
#include <QUrl>

LinkOpener::LinkOpener(GraphicsView& view) : QObject(&view), m_view(view)
{
    connect(&view.lesson(), &Lesson::pageJoined, this, [this](PageScene* page) {
        // Queued: the link is reported from within the mouse event of a page that it may leave.
        connect(page, &PageScene::openLinker, this, [this](LinkerType type, const QString& linker) {
            // The lambda holds copies, because the linker reference may not last until the queued
            // call.
            QMetaObject::invokeMethod(
                this, [this, type, linker] { openLinker(type, linker); }, Qt::QueuedConnection);
        });
    });
}

void LinkOpener::openLinker(LinkerType linkerType, const QString& linker)
{
    Lesson& lesson = m_view.lesson();
    if (linkerType == LinkerType::Web) {
        openAddress(linker);
    } else if (linkerType == LinkerType::File) {
        openLinkedFile(linker);
    } else if (linkerType == LinkerType::Page) {
        // The link stores a page id, not a position, hence the indexOf(). An id without a page is
        // ignored.
        if (PageScene* page = lesson.pageById(linker.toInt()))
            lesson.gotoPage(lesson.pages().indexOf(page));
    }
}

void LinkOpener::openAddress(const QString& address)
{
    // fromUserInput() can also turn a plain file path into a file URL.
    const QUrl url = QUrl::fromUserInput(address);
    if (url.isLocalFile())
        openLinkedFile(url.toLocalFile());
    else
        platform::openUrl(url);
}

void LinkOpener::openLinkedFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    if (isPresentationPath(path, Qt::CaseInsensitive))
        emit lectureWanted(path);
    else if (platform::isProgram(path))
        showError("A link can not start the program " + path);
    else
        platform::openPath(path);
}

bool isPresentationPath(const QString& path, Qt::CaseSensitivity sensitivity)
{
    return path.endsWith(".ppt", sensitivity) || path.endsWith(".pptx", sensitivity);
}
