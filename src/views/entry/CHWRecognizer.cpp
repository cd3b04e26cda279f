/*
 * Collects strokes from an ink pad laid over a widget and has a platform recogniser turn them into
 * text. A press stops the pause timer and a lift starts it, so the ink is read once the writer has
 * rested for kPauseMs. The engine is opened at the first reading that needs it, and kept until
 * another name is selected.
 */
#include "views/entry/CHWRecognizer.h"

#include "views/entry/InkPad.h"

namespace {
constexpr int kPauseMs = 1000;
// Less is a tap on the board, which a recogniser would blow up to a character.
constexpr double kMinInkSize = 5;
} // namespace

CHWRecognizer::CHWRecognizer(QWidget& board)
    : QObject(&board), m_pad(new InkPad(board)), m_names(platform::recognizerNames()),
      m_selected(m_names.value(0))
{
    // A child that is not hidden explicitly would show up together with its parent.
    m_pad->hide();
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &CHWRecognizer::recognize);
    connect(m_pad, &InkPad::pressed, this, [this] {
        m_pause.stop();
        emit pressed();
    });
    connect(m_pad, &InkPad::lifted, this, [this] {
        m_pause.start();
        emit lifted();
    });
}

void CHWRecognizer::selectRecognizer(const QString& name)
{
    if (name == m_selected || !m_names.contains(name))
        return;
    m_selected = name;
    m_engine.reset();
}

void CHWRecognizer::start()
{
    m_pad->show();
    m_pad->raise();
}

void CHWRecognizer::stop()
{
    m_pause.stop();
    recognize();
    m_pad->hide();
}

void CHWRecognizer::recognize()
{
    // The ink is taken before its size is checked, so a tap is wiped too and does not join the
    // next character. Ink of 3 by 4 is dropped, while a straight stroke of 0 by 30 passes, as the
    // longer side counts.
    const platform::Ink ink = m_pad->takeInk();
    QPolygonF points;
    for (const QPolygonF& stroke : ink)
        points += stroke;
    const QRectF bounds = points.boundingRect();
    if (std::max(bounds.width(), bounds.height()) < kMinInkSize)
        return;

    if (!m_engine)
        m_engine = platform::openRecognizer(m_selected);
    const QString text = m_engine ? m_engine->recognize(ink, bounds) : QString();
    if (!text.isEmpty())
        emit recognized(text);
}
