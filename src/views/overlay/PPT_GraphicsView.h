#pragma once

#include "views/overlay/Backdrop.h"
#include "views/overlay/IECtrlThread.h"
#include "views/overlay/SketchView.h"

#include <QHash>

/// The overlay's see-through surface: red ink over the desktop or over a slide show. It shapes its
/// window to what should take the pointer.
class PPT_GraphicsView : public SketchView
{
    Q_OBJECT

public:
    enum class Mode { Transparent, Lecture };

    PPT_GraphicsView(Mode mode, QWidget* parent);

    /// Each slide has a page of its own, which comes back with it.
    void showSlidePage(int position);
    /// What lies beneath has changed.
    void renewBackdrop() { m_backdrop.renew(); }

    /// Whether the whole screen takes ink now.
    bool takesInk() const { return !m_passing && !m_showingError && !m_backdrop.isRenewing(); }

signals:
    void nextSlideWanted();
    void previousSlideWanted();

protected:
    void drawBackground(QPainter* painter, const QRectF& exposed) override;

private:
    void iconClicked(bool folded);
    void iePageMove(int dx, int dy);
    void startScreenshot();
    void report(const QString& error);
    void traceInk();
    void reshapeWindow();

    QHash<int, PageScene*> m_pages; ///< by slide position
    Backdrop m_backdrop;
    IECtrlThread m_watcher;
    bool m_passing = false; ///< clicks go to the windows beneath
    bool m_showingError = false;
    QRegion m_ink;
};
