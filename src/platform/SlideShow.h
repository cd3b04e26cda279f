#pragma once

#include "platform/OfficeSession.h"

namespace platform {

/// A presentation shown full screen by a LibreOffice of our own, which ends with this object.
class SlideShow : public QObject
{
    Q_OBJECT

public:
    enum class Start { Running, NoOffice, BadFile };

    SlideShow();

    /// Events are processed while it waits.
    Start start(const QString& path);

    // One effect, or else one slide.
    void next() { step("nextEffect"); }
    void previous() { step("previousEffect"); }

signals:
    /// The show looks different, or is about to.
    void stepped();
    /// The first slide is 1.
    void positionChanged(int position);
    /// The show was ended, or LibreOffice has gone.
    void ended();

private:
    void step(const QString& request);
    void askForPosition();

    OfficeSession m_session;
    QTimer m_watch; ///< slides may turn by themselves, and nothing tells of the end
    int m_position = 0;
};

} // namespace platform
