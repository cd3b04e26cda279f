/*
 * Owns a media player that exists only between load() and release(), so a null player means not
 * loaded. Changing the file releases the player first; otherwise load() would go on with the old
 * one. Position and duration flow from the player to the slider, and the slider's changes seek in
 * the player.
 */
#include "elements/players/ClipPlayer.h"

#include "elements/players/SliderCtrl.h"
#include "elements/players/VideoSurface.h"

#include <QMediaPlayer>

namespace {
constexpr int kSliderId = 1;
constexpr int kSliderStepMs = 200;
} // namespace

ClipPlayer::ClipPlayer(Kind kind, QGraphicsItem& owner)
    : m_kind(kind), m_slider(new SliderCtrl(kSliderId, &owner))
{
}

ClipPlayer::~ClipPlayer()
{
    blockSignals(true); // the owner is going away
}

void ClipPlayer::setFile(const EmbeddedFile& file)
{
    release();
    m_file = file;
}

void ClipPlayer::readFile(RecordReader& in)
{
    release();
    m_file.read(in);
}

bool ClipPlayer::load()
{
    // Without a file this returns false, and play() and cue() do nothing.
    if (m_player || m_file.path().isEmpty())
        return isLoaded();

    m_player = std::make_unique<QMediaPlayer>();
    QMediaPlayer* player = m_player.get();
    if (m_kind == Kind::Video) {
        m_surface = std::make_unique<VideoSurface>();
        connect(m_surface.get(), &VideoSurface::pictureChanged, this, &ClipPlayer::pictureChanged);
        player->setVideoOutput(m_surface.get());
    }
    player->setNotifyInterval(kSliderStepMs);
    connect(player, &QMediaPlayer::durationChanged, m_slider,
            [this](qint64 duration) { m_slider->setRange(0, double(duration)); });
    connect(player, &QMediaPlayer::positionChanged, m_slider, &SliderCtrl::setValue);
    // The player is the context, so the connection ends with it while the slider lives on.
    connect(m_slider, &SliderCtrl::sliderChanged, player,
            [player](int, double position) { player->setPosition(qint64(position)); });
    player->setMedia(QUrl::fromLocalFile(m_file.path()));
    return true;
}

bool ClipPlayer::isPlaying() const
{
    return m_player && m_player->state() == QMediaPlayer::PlayingState;
}

void ClipPlayer::play()
{
    if (load())
        m_player->play();
}

void ClipPlayer::pause()
{
    if (isPlaying())
        m_player->pause();
}

void ClipPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

void ClipPlayer::cue()
{
    // A clip already loaded is left as it is, playing or not.
    if (!isLoaded() && load())
        m_player->pause();
}

void ClipPlayer::release()
{
    // The player outputs to the surface, so it goes first.
    m_player.reset();
    m_surface.reset();
    m_slider->setValue(0);
    emit pictureChanged({}, {});
}
