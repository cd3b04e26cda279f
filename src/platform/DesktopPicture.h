#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

/// A picture of what the screens show, or what kept it from being taken.
struct DesktopPicture
{
    QPixmap picture;
    /// For the teacher, when the picture is null: what is missing for one.
    QString missing;

    bool isNull() const { return picture.isNull(); }
    /// What the teacher is told when the picture is null.
    QString notice() const { return "No picture of the desktop can be taken: " + missing + '.'; }
};

/// What the screens show now. For the GUI thread; in a Wayland session it may take a tenth of a
/// second, in which no user input is handled.
DesktopPicture grabDesktop();

/// Whether a translucent window shows what lies beneath it. Without a compositor it is black.
bool hasCompositor();

/// Whether a translucent full-screen window shows what lies beneath it. A Wayland compositor
/// draws nothing beneath a full-screen window.
bool hasSeeThroughFullScreen();

/// Has the display carry out the showing and hiding of windows that was asked for so far.
void flushWindowChanges();

} // namespace platform
