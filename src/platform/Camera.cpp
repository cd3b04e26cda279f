/*
 * Looks up the camera module beside the program when a camera is first wanted, and gives the
 * caller ownership of what it opens.
 */
#include "platform/Camera.h"

#include <QCoreApplication>
#include <QLibrary>

namespace platform {

std::unique_ptr<Camera> openCamera(const QSize& frameSize)
{
    const auto open = reinterpret_cast<decltype(&tabuloOpenCamera)>(QLibrary::resolve(
        QCoreApplication::applicationDirPath() + "/tabulo-camera.so", "tabuloOpenCamera"));
    if (!open)
        return nullptr;
    return std::unique_ptr<Camera>(
        open(qgetenv("TABULO_CAMERA").constData(), frameSize.width(), frameSize.height()));
}

} // namespace platform
