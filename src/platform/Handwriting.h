#pragma once

#include <QPolygonF>
#include <QStringList>

#include <memory>

namespace platform {

/// Strokes in the order in which they were written.
using Ink = QVector<QPolygonF>;

/// Reads the handwriting of one language.
class Recognizer
{
public:
    virtual ~Recognizer() = default;

    /// The best reading of ink that lies in `bounds`; empty when there is none.
    virtual QString recognize(const Ink& ink, const QRectF& bounds) = 0;
};

/// The recognisers that are installed. None is loaded for this.
QStringList recognizerNames();

/// Null when there is none of that name, or it can't be loaded.
std::unique_ptr<Recognizer> openRecognizer(const QString& name);

} // namespace platform

/// What each recogniser's module exports. Null when the model can't be read.
extern "C" Q_DECL_EXPORT platform::Recognizer* tabuloOpenRecognizer(const char* modelPath);
