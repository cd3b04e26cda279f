#include "foundation/widgets/WaitPicture.h"

#include "platform/Stacking.h"

#include <QApplication>
#include <QBitmap>
#include <QDeadlineTimer>
#include <QPointer>
#include <QSplashScreen>
#include <QThread>
#include <QWindow>

namespace {

constexpr int kExposeTimeoutMs = 500;

QPointer<QSplashScreen> splash;

void createSplash()
{
    splash = new QSplashScreen(QPixmap(":/UI/Icon/wait.png"));
    splash->setMask(splash->pixmap().mask()); // or its corners are black without a compositor
    splash->setAttribute(Qt::WA_ShowWithoutActivating);
    splash->setEnabled(false); // or a click would close it
    qAddPostRoutine([] { delete splash; });
}

} // namespace

void showWait(Qt::WindowModality modality)
{
    if (!splash)
        createSplash();
    if (splash->windowModality() != modality) {
        splash->hide(); // a visible window keeps its modality
        splash->setWindowModality(modality);
    }
    platform::keepInFront(*splash);
    splash->show();

    // Nothing can be painted until the window manager has mapped the window.
    const QDeadlineTimer deadline(kExposeTimeoutMs);
    while (splash->isVisible() && !splash->windowHandle()->isExposed() && !deadline.hasExpired()) {
        QThread::msleep(1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                    | QEventLoop::ExcludeSocketNotifiers);
    }
}

void hideWait()
{
    if (splash)
        splash->hide();
}
