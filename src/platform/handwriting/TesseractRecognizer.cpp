#include "platform/Handwriting.h"

#include <QDir>
#include <QPainter>

#include <omp.h>
#include <tesseract/baseapi.h>

namespace {

/// The ink as the engine reads it best: a line of black print on white.
QImage printed(const platform::Ink& ink, const QRectF& bounds)
{
    constexpr double kLineHeight = 48;
    constexpr double kMaxLineWidth = 2000;
    constexpr int kMargin = 16;
    constexpr double kPenWidth = 4;
    const double scale = std::min(kLineHeight / std::max(bounds.height(), 1.0),
                                  kMaxLineWidth / std::max(bounds.width(), 1.0));

    QImage image((bounds.size() * scale).toSize() + 2 * QSize(kMargin, kMargin),
                 QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kMargin, kMargin);
    painter.scale(scale, scale);
    painter.translate(-bounds.topLeft());
    painter.setPen({Qt::black, kPenWidth / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    for (const QPolygonF& stroke : ink) {
        painter.drawPoint(stroke.first());
        painter.drawPolyline(stroke);
    }
    return image;
}

/// Reads the ink as one line of printed letters.
class TesseractRecognizer : public platform::Recognizer
{
public:
    bool open(const QFileInfo& model)
    {
        // Its threads wait for each other by spinning, which takes seconds on a busy machine.
        omp_set_max_active_levels(0);
        if (m_engine.Init(QFile::encodeName(model.path()), QFile::encodeName(model.baseName())))
            return false;
        m_engine.SetPageSegMode(tesseract::PSM_SINGLE_LINE);
        return true;
    }

    QString recognize(const platform::Ink& ink, const QRectF& bounds) override
    {
        const QImage line = printed(ink, bounds);
        m_engine.SetImage(line.bits(), line.width(), line.height(), 1, line.bytesPerLine());
        const std::unique_ptr<char[]> text(m_engine.GetUTF8Text());
        return QString::fromUtf8(text.get()).trimmed();
    }

private:
    tesseract::TessBaseAPI m_engine;
};

} // namespace

platform::Recognizer* tabuloOpenRecognizer(const char* modelPath)
{
    auto recognizer = std::make_unique<TesseractRecognizer>();
    return recognizer->open(QFile::decodeName(modelPath)) ? recognizer.release() : nullptr;
}
