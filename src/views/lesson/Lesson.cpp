/*
 * Keeps the list of pages and the current one in step. Every new page enters through join(), which
 * takes ownership and gives it the lesson's size, and becomes current through show(), which
 * announces the switch. Pages that leave are taken off the list first, and are discarded only
 * after a successor is shown, because show() still calls the old current page.
 */
#include "views/lesson/Lesson.h"

#include "foundation/Desktop.h"
#include "pages/PageScene.h"

namespace {
std::unique_ptr<PageScene> plainPage(const QColor& color)
{
    auto page = std::make_unique<PageScene>();
    page->background().setBackgroundColor(color);
    return page;
}

// "White" as in whiteboard: a blank page is the green of a classroom's board.
std::unique_ptr<PageScene> whitePage()
{
    return plainPage(QColor(22, 84, 69));
}
} // namespace

// A desktop of 1920 by 1080 gives a view of 1918 by 1078, and pageRect() adds the frame back to
// reach 1920 by 1080.
QSizeF Lesson::desktopViewSize()
{
    return QSizeF(desktopRect().size()) - kFrame;
}

Lesson::Lesson(QObject* parent) : QObject(parent), m_viewSize(desktopViewSize()) {}

PageScene* Lesson::pageById(int pageId) const
{
    const auto page = std::find_if(m_pages.begin(), m_pages.end(), [pageId](const PageScene* page) {
        return page->pageId() == pageId;
    });
    return page == m_pages.end() ? nullptr : *page;
}

void Lesson::gotoPage(int index)
{
    // With three pages, index -1 becomes 0 and index 5 becomes 2. The list must not be empty.
    show(m_pages.at(std::clamp(index, 0, pageCount() - 1)));
    emit pageTurned(m_current);
}

PageScene* Lesson::addPage(std::unique_ptr<PageScene> page)
{
    // Without a current page in the list, currentIndex() is -1, so the page joins at 0.
    PageScene* added = join(std::move(page), currentIndex() + 1);
    show(added);
    emit pagesChanged();
    emit pageAdded(added);
    return added;
}

PageScene* Lesson::newPage(const QColor& color)
{
    auto page = plainPage(color);
    page->background().setBackgroundMode(m_fillType);
    return addPage(std::move(page));
}

PageScene* Lesson::newPicturePage(const StoredPicture& picture)
{
    auto page = std::make_unique<PageScene>();
    page->background().setBackgroundImage(picture);
    page->background().setBackgroundMode(m_fillType);
    return addPage(std::move(page));
}

PageScene* Lesson::newWhitePage()
{
    return addPage(whitePage());
}

void Lesson::deletePage(PageScene* page)
{
    const int index = m_pages.indexOf(page);
    if (index < 0)
        return;
    m_pages.removeAt(index);
    // The index now belongs to the page that followed. Deleting the shown page 1 of 0 to 2 shows
    // the former page 2; deleting the shown page 2 makes gotoPage() fall back to 1.
    if (m_pages.isEmpty())
        newWhitePage();
    else if (page == m_current)
        gotoPage(index);
    discard(page);
    emit pagesChanged();
}

// The old page must belong to the lesson. The new one is shown even if the old one was not
// current.
void Lesson::replacePage(PageScene* oldPage, std::unique_ptr<PageScene> page)
{
    const int index = m_pages.indexOf(oldPage);
    m_pages.removeAt(index);
    show(join(std::move(page), index));
    discard(oldPage);
    emit pagesChanged();
}

void Lesson::reset(const QSizeF& viewSize, std::vector<std::unique_ptr<PageScene>> pages)
{
    const QList<PageScene*> oldPages = std::exchange(m_pages, {});
    // Set before any page joins, since join() sizes pages by it.
    m_viewSize = viewSize;
    emit viewSizeChanged();
    for (auto& page : pages)
        emit pageAdded(join(std::move(page), pageCount()));
    if (m_pages.isEmpty())
        newWhitePage();
    gotoPage(0);
    // Until gotoPage() or newWhitePage() has switched, m_current is still one of these.
    for (PageScene* page : oldPages)
        discard(page);
    emit pagesChanged();
}

PageScene* Lesson::join(std::unique_ptr<PageScene> page, int index)
{
    PageScene* joined = page.release();
    joined->setParent(this);
    joined->setSceneRect(pageRect());
    m_pages.insert(index, joined);
    emit pageJoined(joined);
    return joined;
}

void Lesson::show(PageScene* page)
{
    // Showing the current page again neither reactivates it nor emits pageSwitched().
    if (page == m_current)
        return;
    if (m_current)
        m_current->deactivate();
    page->activate();
    PageScene* oldPage = std::exchange(m_current, page);
    emit pageSwitched(oldPage, page);
}

void Lesson::discard(PageScene* page)
{
    // Later, since the command may have come from one of the page's own events.
    page->blockSignals(true);
    page->deleteLater();
}
