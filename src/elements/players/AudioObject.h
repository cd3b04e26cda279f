#pragma once

#include "elements/BoxObject.h"
#include "elements/players/AudioRecorder.h"
#include "elements/players/ButtonBar.h"
#include "elements/players/ClipPlayer.h"

#include <QTimer>

/// A bar that plays a sound file, or records one. A finished recording becomes its clip.
class AudioObject : public BoxObject
{
    Q_OBJECT

public:
    explicit AudioObject(QGraphicsItem* parent = nullptr);

    QString file() const { return m_clip.file().path(); }
    bool isPlaying() const { return m_clip.isPlaying(); }
    /// How long it has been recording; empty when it is not.
    QString timeText() const;

    /// Ends a recording first, and plays it as soon as its file is whole.
    void play();
    void pause();
    void stop();
    /// Asks the teacher for a file, and plays it.
    void open();
    void record();

    /// The size is always the bar's own.
    void setRect(const QRectF& rect) override;
    Restorer snapshot() override;
    void pausePlayback() override { pause(); }
    void stopPlayback() override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF contentBounds() const override;

private:
    /// Whom the play, pause and stop buttons address.
    enum class Mode { Player, Recorder };

    void layOut();
    void createRecorder();
    void recordStateChange(AudioRecorder::State state);
    void takeFile(const QString& path);

    Mode m_mode = Mode::Player;
    int m_commandCount = 0; ///< tells a play that waits for a recording that it was overruled
    ButtonBar m_buttons{*this};
    GraphicsButton* m_recordButton = nullptr;
    ClipPlayer m_clip{ClipPlayer::Kind::Sound, *this};
    QTimer m_recordTimer;
    std::optional<int> m_recordSeconds;
    std::unique_ptr<AudioRecorder> m_recorder;
};
