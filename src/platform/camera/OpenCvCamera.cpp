#include "platform/Camera.h"

#include <QFileInfo>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace {

class OpenCvCamera : public platform::Camera
{
public:
    bool open(const std::string& source, int width, int height)
    {
        // Left to choose, OpenCV would also probe the USB bus for photo cameras.
        const int backend = QFileInfo(source.c_str()).isFile() ? cv::CAP_FFMPEG : cv::CAP_V4L2;
        if (!(source.empty() ? m_capture.open(0, backend) : m_capture.open(source, backend)))
            return false;
        m_capture.set(cv::CAP_PROP_FRAME_WIDTH, width);
        m_capture.set(cv::CAP_PROP_FRAME_HEIGHT, height);
        return true;
    }

    QImage read() override
    {
        try {
            if (!m_capture.read(m_mat))
                return {};
            QImage frame(m_mat.cols, m_mat.rows, QImage::Format_RGB888);
            cv::Mat pixels(frame.height(), frame.width(), CV_8UC3, frame.bits(),
                           size_t(frame.bytesPerLine()));
            cv::cvtColor(m_mat, pixels, cv::COLOR_BGR2RGB);
            return frame;
        } catch (const cv::Exception&) {
            return {};
        }
    }

private:
    cv::VideoCapture m_capture;
    cv::Mat m_mat;
};

} // namespace

platform::Camera* tabuloOpenCamera(const char* source, int width, int height)
{
    try {
        auto camera = std::make_unique<OpenCvCamera>();
        return camera->open(source, width, height) ? camera.release() : nullptr;
    } catch (const cv::Exception&) {
        return nullptr;
    }
}
