/*
 * Keeps one entry for each page and draws the thumbnails from a single-shot timer. A change only
 * marks an entry stale and starts the timer; each timeout draws one stale entry in sight and
 * starts it again until none is left. Painting starts it too, which catches entries that scroll
 * into view. While the list changes its own entries or selection, m_rebuilding keeps that from
 * being reported as the teacher's choice.
 */
#include "views/thumbnails/ThumbnailList.h"

#include "pages/PageScene.h"
#include "pages/input/PageInput.h"
#include "views/lesson/Lesson.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScopedValueRollback>

namespace {
constexpr int kShortestRestMs = 400;
constexpr int kLongestRestMs = 5000;
// The longer a page takes to draw, the surer we must be that the next stroke isn't about to begin.
constexpr int kRestPerDrawingTime = 20;
} // namespace

struct ThumbnailList::PageItem : QListWidgetItem
{
    // Becomes null when the page is destroyed, which staleItemInSight checks before anything is
    // drawn.
    QPointer<PageScene> page;
    bool stale = true;
    // How long the board must rest before this page is drawn again; drawNext sets it from the last
    // drawing's time.
    int restMs = kShortestRestMs;
};

ThumbnailList::ThumbnailList(Lesson& lesson, const QSize& thumbnailSize, QWidget* parent,
                             Decorator decorate)
    : ListWidgetEx(parent), m_lesson(lesson), m_decorate(decorate)
{
    setViewMode(IconMode);
    setMovement(Static);
    setResizeMode(Adjust);
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerPixel);
    setIconSize(thumbnailSize);

    QPixmap blank(thumbnailSize);
    blank.fill(Qt::lightGray);
    m_blank = blank;

    m_drawTimer.setSingleShot(true);
    connect(&m_drawTimer, &QTimer::timeout, this, &ThumbnailList::drawNext);
    connect(&lesson, &Lesson::pagesChanged, this, &ThumbnailList::updateList);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (PageScene* page = m_rebuilding ? nullptr : selectedPage())
            emit pageChosen(page);
    });
    updateList();
}

PageScene* ThumbnailList::selectedPage() const
{
    const auto* selected = static_cast<PageItem*>(selectedItems().value(0));
    return selected ? selected->page.data() : nullptr;
}

void ThumbnailList::selectPage(PageScene* page)
{
    const QScopedValueRollback rebuilding(m_rebuilding, true);
    setCurrentItem(itemOf(page), QItemSelectionModel::ClearAndSelect);
}

void ThumbnailList::updateThumbnail(PageScene* page)
{
    // Changes can be dropped while hidden, because showEvent marks all entries stale.
    if (!isVisible())
        return;
    if (!page) {
        for (int row = 0; row < count(); ++row)
            pageItem(row)->stale = true;
        m_drawTimer.start(0);
    } else if (PageItem* item = itemOf(page)) {
        item->stale = true;
        // Starting a running timer begins its wait anew, so a stream of changes puts the drawing
        // off until they pause.
        m_drawTimer.start(item->restMs);
    }
}

void ThumbnailList::showEvent(QShowEvent* event)
{
    ListWidgetEx::showEvent(event);
    updateThumbnail(nullptr);
}

void ThumbnailList::paintEvent(QPaintEvent* event)
{
    ListWidgetEx::paintEvent(event);
    // The check for a running timer keeps a repaint from cutting a rest short.
    if (!m_drawTimer.isActive() && staleItemInSight())
        m_drawTimer.start(0);
}

ThumbnailList::PageItem* ThumbnailList::pageItem(int row) const
{
    return static_cast<PageItem*>(item(row));
}

ThumbnailList::PageItem* ThumbnailList::itemOf(const PageScene* page) const
{
    for (int row = 0; page && row < count(); ++row) {
        if (pageItem(row)->page == page)
            return pageItem(row);
    }
    return nullptr;
}

ThumbnailList::PageItem* ThumbnailList::staleItemInSight() const
{
    for (int row = 0; isVisible() && row < count(); ++row) {
        PageItem* item = pageItem(row);
        if (item->stale && item->page && visualItemRect(item).intersects(viewport()->rect()))
            return item;
    }
    return nullptr;
}

void ThumbnailList::updateList()
{
    // Pages come and go but never change places, so the others keep their thumbnails.
    const QScopedValueRollback rebuilding(m_rebuilding, true);
    const QList<PageScene*> pages = m_lesson.pages();
    // From the last row up, since deleting an entry moves those after it.
    for (int row = count() - 1; row >= 0; --row) {
        if (!pages.contains(pageItem(row)->page))
            delete item(row);
    }
    // With entries A, C and pages A, B, C, row 1 holds C instead of B, so B goes in there and C
    // matches at row 2.
    for (int row = 0; row < pages.size(); ++row) {
        if (row == count() || pageItem(row)->page != pages[row])
            insertPage(row, pages[row]);
    }
}

void ThumbnailList::insertPage(int row, PageScene* page)
{
    auto* item = new PageItem;
    item->page = page;
    item->setIcon(m_blank);
    insertItem(row, item);

    connect(page, &PageScene::pageChanged, this, &ThumbnailList::updateThumbnail);
}

void ThumbnailList::drawNext()
{
    PageItem* item = staleItemInSight();
    if (!item)
        return;
    // Someone is still writing: try again after another rest.
    if (m_lesson.currentPage()->input().isPointerDown())
        return m_drawTimer.start(item->restMs);

    QElapsedTimer clock;
    clock.start();
    QPixmap thumbnail = item->page->renderThumbnail(iconSize(), devicePixelRatioF());
    if (m_decorate)
        m_decorate(thumbnail);
    // 50 ms of drawing gives a rest of 1000 ms; 10 ms would give 200 and is raised to 400, 300 ms
    // would give 6000 and is cut to 5000.
    item->restMs =
        std::clamp(int(clock.elapsed()) * kRestPerDrawingTime, kShortestRestMs, kLongestRestMs);
    item->stale = false;
    item->setIcon(thumbnail);
    m_drawTimer.start(0);
    emit thumbnailDrawn(item->page);
}
