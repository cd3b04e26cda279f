#pragma once

#include <QPointer>
#include <QWidget>

class GraphicsView;
class Lesson;
class PageScene;
class ThumbnailList;

/// The lesson's pages as thumbnails. A press shows a page; on the page that is shown it moves the
/// pressed spot to the middle of the board; on the close mark it deletes the page.
class PageList : public QWidget
{
    Q_OBJECT

public:
    explicit PageList(GraphicsView& view, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectCurrentPage();
    void mousePress(const QPointF& pt);
    void askToDeletePage();

    Lesson& m_lesson;
    ThumbnailList* m_list;
    QPointer<PageScene> m_pageBeforePress;
};
