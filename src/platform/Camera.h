#pragma once

#include <QImage>

#include <memory>

namespace platform {

/// An open camera; it is released with this object. One thread at a time may use it.
class Camera
{
public:
    virtual ~Camera() = default;

    /// Waits for the next frame. Null when the device delivers none.
    virtual QImage read() = 0;
};

/// Opens the first camera, or the device or video file that TABULO_CAMERA names, and asks it for
/// frames of that size. Null when there is none. The first call loads the camera module, which is
/// too heavy to be loaded at start-up.
std::unique_ptr<Camera> openCamera(const QSize& frameSize);

} // namespace platform

/// What the camera module exports. An empty `source` means the first camera.
extern "C" Q_DECL_EXPORT platform::Camera* tabuloOpenCamera(const char* source, int width,
                                                            int height);
