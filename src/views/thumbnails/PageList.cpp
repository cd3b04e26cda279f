/*
 * Shows the lesson's pages as a strip of thumbnails and turns presses on them into page turns,
 * shifts of the page's content or deletions. An event filter notes the shown page before the list
 * sees a press, so that mousePress can tell a press that turned the page from one on the page
 * already shown. Page changes made elsewhere arrive through the lesson's signals and only move the
 * selection.
 */
#include "views/thumbnails/PageList.h"

#include "foundation/Desktop.h"
#include "foundation/UiText.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "views/GraphicsView.h"
#include "views/lesson/Lesson.h"
#include "views/thumbnails/ThumbnailList.h"

#include <QBoxLayout>
#include <QMessageBox>
#include <QPainter>

namespace {
constexpr int kThumbnailWidth = 200;
// Measured from the bottom right corner.
constexpr QRect kCloseZone(-30, -30, 30, 30);
// Six points smaller than the zone, so a press just right of the mark or below it still counts.
constexpr QRect kCloseMark(-30, -30, 24, 24);

void addFrameAndCloseMark(QPixmap& thumbnail)
{
    // In points: a thumbnail for a scaled screen has more pixels.
    const QSize size = (QSizeF(thumbnail.size()) / thumbnail.devicePixelRatio()).toSize();
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A rectangle's outline reaches one pixel past its width and height, so without the -1 its
    // right and bottom lines would be cut off.
    painter.drawRect(QRect(QPoint(), size).adjusted(0, 0, -1, -1));
    painter.drawPixmap(kCloseMark.translated(size.width(), size.height()),
                       QPixmap(":/UI/editIcon/close.png"));
}
} // namespace

// The thumbnails take the desktop's proportions: 1920 by 1080 gives 1080 * 200 / 1920 = 112 in
// whole numbers.
PageList::PageList(GraphicsView& view, QWidget* parent)
    : QWidget(parent), m_lesson(view.lesson()),
      m_list(new ThumbnailList(
          m_lesson, {kThumbnailWidth, desktopHeight() * kThumbnailWidth / desktopWidth()}, this,
          addFrameAndCloseMark))
{
    (new QVBoxLayout(this))->addWidget(m_list);
    m_list->setSpacing(10);
    m_list->setFocusPolicy(Qt::NoFocus); // the keys stay the board's
    m_list->viewport()->installEventFilter(this);

    connect(m_list, &ThumbnailList::pageChosen, this,
            [this](PageScene* page) { m_lesson.gotoPage(m_lesson.pages().indexOf(page)); });
    connect(m_list, &ListWidgetEx::mousePress, this, &PageList::mousePress);
    connect(&view, &GraphicsView::pageUpdated, m_list, &ThumbnailList::updateThumbnail);
    connect(&m_lesson, &Lesson::pageSwitched, this, &PageList::selectCurrentPage);
    // The list connected its own update to this signal in its constructor. Qt calls slots in the
    // order of connection, so a new page has its entry by now.
    connect(&m_lesson, &Lesson::pagesChanged, this, &PageList::selectCurrentPage);
    selectCurrentPage();
}

bool PageList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        m_pageBeforePress = m_lesson.currentPage();
    return QWidget::eventFilter(watched, event);
}

void PageList::selectCurrentPage()
{
    m_list->selectPage(m_lesson.currentPage());
}

void PageList::mousePress(const QPointF& pt)
{
    const QRect entry = m_list->visualItemRect(m_list->currentItem());
    // A press in the gap between entries leaves the current entry as it was, and must not act on
    // it.
    if (!entry.contains(pt.toPoint()))
        return;
    // Tested before the pages are compared, so the mark also works on a page that wasn't shown
    // before the press.
    if (kCloseZone.translated(entry.bottomRight()).contains(pt.toPoint()))
        return askToDeletePage();

    PageScene* page = m_lesson.currentPage();
    if (page != m_pageBeforePress)
        return;
    const QRectF content = page->contentRect();
    const QPointF within = pt - entry.topLeft();
    // Scales from entry to page: 50 into an entry 200 wide is 250 into content 1000 wide.
    const QPointF spot = content.topLeft()
                         + QPointF(within.x() * content.width() / entry.width(),
                                   within.y() * content.height() / entry.height());
    const QPointF shift = page->sceneRect().center() - spot;
    page->editor().moveAllObjects(shift.x(), shift.y());
}

void PageList::askToDeletePage()
{
    // A remote control may turn the page while the question is open.
    const QPointer<PageScene> page = m_lesson.currentPage();
    if (QMessageBox::information(this, "Tabulo", uiText(542, "Are you delete current page?"),
                                 QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok)
        m_lesson.deletePage(page);
}
