#include "platform/Handwriting.h"

#include <zinnia.h>

namespace {

/// Reads all the ink as one Chinese character.
class ZinniaRecognizer : public platform::Recognizer
{
public:
    bool open(const char* modelPath) { return m_engine->open(modelPath); }

    QString recognize(const platform::Ink& ink, const QRectF& bounds) override
    {
        constexpr int kSide = 1000;
        constexpr double kFilledSide = 0.85 * kSide;
        const double scale = kFilledSide / std::max({bounds.width(), bounds.height(), 1.0});

        const std::unique_ptr<zinnia::Character> character(zinnia::Character::create());
        character->set_width(kSide);
        character->set_height(kSide);
        for (int stroke = 0; stroke < ink.size(); ++stroke) {
            for (const QPointF& point : ink[stroke]) {
                const QPoint centred = ((point - bounds.center()) * scale).toPoint();
                character->add(stroke, centred.x() + kSide / 2, centred.y() + kSide / 2);
            }
        }
        const std::unique_ptr<zinnia::Result> result(m_engine->classify(*character, 1));
        return result && result->size() > 0 ? QString::fromUtf8(result->value(0)) : QString();
    }

private:
    std::unique_ptr<zinnia::Recognizer> m_engine{zinnia::Recognizer::create()};
};

} // namespace

platform::Recognizer* tabuloOpenRecognizer(const char* modelPath)
{
    auto recognizer = std::make_unique<ZinniaRecognizer>();
    return recognizer->open(modelPath) ? recognizer.release() : nullptr;
}
