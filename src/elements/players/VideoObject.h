#pragma once

#include "elements/players/ClipPlayer.h"
#include "elements/players/PlayerPanel.h"

#include <QImage>

/// A video clip. Its buttons and slider are shown while it is selected. One that has not been
/// played is held at its first picture from the moment it is first seen.
class VideoObject : public PlayerPanel
{
    Q_OBJECT

public:
    explicit VideoObject(QGraphicsItem* parent = nullptr);

    QString file() const { return m_clip.file().path(); }
    /// A file that the teacher has chosen.
    void setFile(const QString& path) { m_clip.setFile({path, FileOrigin::Teacher}); }

    bool isPlaying() const { return m_clip.isPlaying(); }
    void play() { m_clip.play(); }
    void pause() { m_clip.pause(); }
    void stop() { m_clip.stop(); }

    void pausePlayback() override { pause(); }
    void stopPlayback() override { m_clip.release(); }
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void layOut() override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void showPicture(const QImage& picture, const QSize& shape);
    void showControls(bool visible);
    void cueIfShown();

    QImage m_picture;
    QSizeF m_pictureShape;
    ClipPlayer m_clip{ClipPlayer::Kind::Video, *this};
};
