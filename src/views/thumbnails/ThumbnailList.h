#pragma once

#include "foundation/widgets/ListWidgetEx.h"

#include <QTimer>

class Lesson;
class PageScene;

/// One thumbnail for each page of a lesson. A full page is slow to draw, so only those in sight are
/// drawn, one at a time, and only while nobody is writing.
class ThumbnailList : public ListWidgetEx
{
    Q_OBJECT

public:
    /// Paints on a thumbnail that has just been drawn.
    using Decorator = void (*)(QPixmap&);

    ThumbnailList(Lesson& lesson, const QSize& thumbnailSize, QWidget* parent,
                  Decorator decorate = nullptr);

    PageScene* selectedPage() const;
    /// Null selects none.
    void selectPage(PageScene* page);

    /// Has the page's thumbnail drawn again once the board has come to rest. Null means all.
    void updateThumbnail(PageScene* page);

signals:
    /// The teacher has selected another thumbnail.
    void pageChosen(PageScene* page);
    void thumbnailDrawn(PageScene* page);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct PageItem;

    PageItem* pageItem(int row) const;
    PageItem* itemOf(const PageScene* page) const;
    PageItem* staleItemInSight() const;
    void updateList();
    void insertPage(int row, PageScene* page);
    void drawNext();

    Lesson& m_lesson;
    Decorator m_decorate;
    QIcon m_blank;
    QTimer m_drawTimer;
    bool m_rebuilding = false;
};
