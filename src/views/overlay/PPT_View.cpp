/*
 * Covers the desktop with a frameless window that holds one drawing view, with or without a slide
 * show. In a lecture the show and the view are wired both ways: the page buttons step the show,
 * and the show's position picks the page to draw on. The end of the show closes the window, and
 * closing the window ends the show.
 */
#include "views/overlay/PPT_View.h"

#include "foundation/Desktop.h"
#include "foundation/widgets/LongWork.h"
#include "foundation/widgets/MessageBoxes.h"
#include "platform/SlideShow.h"
#include "views/overlay/PPT_GraphicsView.h"

#include <QFileInfo>

using platform::SlideShow;

// "Stay on top" is not enough to get above a full-screen slide show.
PPT_View::PPT_View() : QDialog(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet("PPT_View { background: transparent; border: 0px; }");
    setGeometry(desktopRect());
}

PPT_View::~PPT_View() = default;

bool PPT_View::openPpt(const QString& filePath)
{
    if (!QFileInfo(filePath).isFile())
        return false;
    auto show = std::make_unique<SlideShow>();
    // The work indicator lives only inside this lambda, so it is gone before an error box opens.
    const SlideShow::Start start = [&] {
        const LongWork work;
        return show->start(filePath);
    }();
    if (start != SlideShow::Start::Running) {
        // The show is given up before the message appears, and m_show and m_view stay unset.
        show.reset();
        showError(start == SlideShow::Start::NoOffice ? "Open Powerpoint Application Fail"
                                                      : "Open ppt Fail");
        return false;
    }

    m_show = std::move(show);
    m_view = new PPT_GraphicsView(PPT_GraphicsView::Mode::Lecture, this);
    connect(m_view, &PPT_GraphicsView::nextSlideWanted, m_show.get(), &SlideShow::next);
    connect(m_view, &PPT_GraphicsView::previousSlideWanted, m_show.get(), &SlideShow::previous);
    // A step changes the picture under the ink even when the slide, and so the page, stays the
    // same.
    connect(m_show.get(), &SlideShow::stepped, m_view, &PPT_GraphicsView::renewBackdrop);
    connect(m_show.get(), &SlideShow::positionChanged, m_view, &PPT_GraphicsView::showSlidePage);
    // Queued, because reject() leads to done(), which destroys the show while it would still be
    // emitting this signal.
    connect(m_show.get(), &SlideShow::ended, this, &PPT_View::reject, Qt::QueuedConnection);
    return true;
}

void PPT_View::openTransparent()
{
    m_view = new PPT_GraphicsView(PPT_GraphicsView::Mode::Transparent, this);
}

void PPT_View::done(int result)
{
    QDialog::done(result);
    m_show.reset();
}

void PPT_View::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // No window manager gives this window the keyboard.
    QMetaObject::invokeMethod(this, &QWidget::activateWindow, Qt::QueuedConnection);
}
