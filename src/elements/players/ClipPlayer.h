#pragma once

#include "foundation/records/EmbeddedFile.h"

#include <QObject>

#include <memory>

class QGraphicsItem;
class QImage;
class QMediaPlayer;
class SliderCtrl;
class VideoSurface;

/// Plays the file of a sound or video object, and keeps a slider in step with it. The media player
/// behind it is made when it is first needed.
class ClipPlayer : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Sound, Video };

    /// The slider becomes a child item of `owner`.
    ClipPlayer(Kind kind, QGraphicsItem& owner);
    ~ClipPlayer() override;

    SliderCtrl& slider() const { return *m_slider; }

    const EmbeddedFile& file() const { return m_file; }
    /// Ends the clip that there was.
    void setFile(const EmbeddedFile& file);
    void readFile(RecordReader& in);

    /// Whether the clip has been played or cued since it was set or released.
    bool isLoaded() const { return m_player != nullptr; }
    bool isPlaying() const;

    /// Goes on from a pause, and otherwise starts at the beginning.
    void play();
    void pause();
    void stop();
    /// Loads the clip and holds it at its first picture.
    void cue();
    /// Stops, and frees the decoders.
    void release();

signals:
    /// Null when there is none to show. `shape` has the proportions to show it in.
    void pictureChanged(const QImage& picture, const QSize& shape);

private:
    bool load();

    Kind m_kind;
    SliderCtrl* m_slider;
    EmbeddedFile m_file;
    std::unique_ptr<VideoSurface> m_surface;
    std::unique_ptr<QMediaPlayer> m_player;
};
