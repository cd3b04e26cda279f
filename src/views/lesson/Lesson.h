#pragma once

#include "pages/PageBackground.h"

#include <memory>
#include <vector>

class PageScene;

/// The ordered pages of the open lesson, and which of them is shown. Once it has had a page it is
/// never without one.
///
/// A lesson keeps the size of the screen that it was begun on, and the view scales it to fit.
class Lesson : public QObject
{
    Q_OBJECT

public:
    /// The view is this much smaller than its pages, for its frame.
    static constexpr QSizeF kFrame{2, 2};
    static QSizeF desktopViewSize();

    explicit Lesson(QObject* parent = nullptr);

    QSizeF viewSize() const { return m_viewSize; }
    QRectF pageRect() const { return {QPointF(), m_viewSize + kFrame}; }

    QList<PageScene*> pages() const { return m_pages; }
    int pageCount() const { return m_pages.size(); }
    int currentIndex() const { return m_pages.indexOf(m_current); }
    PageScene* currentPage() const { return m_current; }
    PageScene* pageById(int pageId) const;

    /// An index beyond either end means that end.
    void gotoPage(int index);
    void gotoLastPage() { gotoPage(pageCount() - 1); }

    /// These put the page after the current one, and show it.
    PageScene* addPage(std::unique_ptr<PageScene> page);
    PageScene* newPage(const QColor& color);
    PageScene* newPicturePage(const StoredPicture& picture);
    PageScene* newWhitePage();

    /// How the picture of a new page is laid out.
    void setFillType(BackgroundMode mode) { m_fillType = mode; }

    void deletePage(PageScene* page);
    /// Puts `page` in the place of another, and shows it.
    void replacePage(PageScene* oldPage, std::unique_ptr<PageScene> page);

    /// Becomes another lesson, and shows its first page. No pages mean one white page.
    void reset(const QSizeF& viewSize, std::vector<std::unique_ptr<PageScene>> pages = {});

signals:
    /// The page has joined the lesson and has not been shown yet: the moment to connect to it.
    void pageJoined(PageScene* page);
    /// addPage() has shown the page, or reset() has taken it in.
    void pageAdded(PageScene* page);
    /// gotoPage() has shown the page, or found it shown already.
    void pageTurned(PageScene* page);
    /// Another page is the current one. `oldPage` is null the first time.
    void pageSwitched(PageScene* oldPage, PageScene* newPage);
    /// Pages have come or gone.
    void pagesChanged();
    void viewSizeChanged();

private:
    PageScene* join(std::unique_ptr<PageScene> page, int index);
    void show(PageScene* page);
    static void discard(PageScene* page);

    QList<PageScene*> m_pages;
    PageScene* m_current = nullptr;
    QSizeF m_viewSize;
    BackgroundMode m_fillType = BackgroundMode::Fit;
};
