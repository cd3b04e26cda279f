#include "views/ModelViewport.h"

#include "pages/PageScene.h"

#include <QAbstractEventDispatcher>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QThread>

namespace {
constexpr int kSamples = 4;

bool isOpenGlAvailable()
{
    static const bool available = [] {
        QOpenGLContext context;
        if (!context.create())
            return false;
        QOffscreenSurface surface;
        surface.create();
        const bool works = context.makeCurrent(&surface);
        context.doneCurrent();
        return works;
    }();
    return available;
}

QWidget* newOpenGlViewport()
{
    auto* viewport = new QOpenGLWidget;
    QSurfaceFormat format = viewport->format();
    format.setSamples(kSamples);
    viewport->setFormat(format);
    return viewport;
}
} // namespace

ModelViewport::ModelViewport(QGraphicsView& view) : QObject(&view), m_view(view) {}

void ModelViewport::follow(PageScene* page)
{
    if (m_page)
        m_page->disconnect(this);
    m_page = page;
    connect(page, &PageScene::modelsChanged, this, &ModelViewport::schedule);
    schedule();
}

void ModelViewport::schedule()
{
    // The news often comes from inside one of the viewport's own events, such as a drop. These
    // signals come between events, and keep no timer running.
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    for (const auto signal :
         {&QAbstractEventDispatcher::awake, &QAbstractEventDispatcher::aboutToBlock})
        connect(dispatcher, signal, this, &ModelViewport::swapWhenSafe, Qt::UniqueConnection);
}

void ModelViewport::swapWhenSafe()
{
    // An open menu or dialog may have been opened by such an event, and a press must end on the
    // viewport that it began on.
    if (thread()->loopLevel() > 1 || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    QAbstractEventDispatcher::instance()->disconnect(this);
    const bool wanted = m_page && m_page->hasOpenglObject() && isOpenGlAvailable();
    if (wanted != m_openGl)
        setViewport(wanted);
}

void ModelViewport::setViewport(bool openGl)
{
    m_openGl = openGl;
    const QWidget* old = m_view.viewport();
    QWidget* viewport = openGl ? newOpenGlViewport() : new QWidget;
    viewport->setAttribute(Qt::WA_AcceptTouchEvents, old->testAttribute(Qt::WA_AcceptTouchEvents));
    if (old->testAttribute(Qt::WA_SetCursor))
        viewport->setCursor(old->cursor());

    m_view.setViewport(viewport);
    viewport->lower(); // below the bars and editors that lie on the view
    // OpenGL starts every frame from nothing.
    m_view.setViewportUpdateMode(openGl ? QGraphicsView::FullViewportUpdate
                                        : QGraphicsView::MinimalViewportUpdate);
    QAbstractEventDispatcher::instance()->wakeUp(); // or it would sleep before the first painting
}
