#pragma once

#include <QObject>
#include <QPointer>

class PageScene;
class QGraphicsView;

/// Gives a view an OpenGL viewport while the page that it shows holds a 3-D model, and a plain one
/// otherwise. Where there is no OpenGL the viewport stays plain.
///
/// The old viewport is deleted, so nobody else may keep it, filter its events for good or put
/// widgets into it.
class ModelViewport : public QObject
{
public:
    explicit ModelViewport(QGraphicsView& view);

    /// The view shows this page from now on.
    void follow(PageScene* page);

private:
    void schedule();
    void swapWhenSafe();
    void setViewport(bool openGl);

    QGraphicsView& m_view;
    QPointer<PageScene> m_page;
    bool m_openGl = false;
};
