#pragma once

#include "elements/players/WebPanel.h"

/// A Flash animation, played by the web engine's plug-in where one is installed.
class FlashObject : public WebPanel
{
    Q_OBJECT

public:
    explicit FlashObject(QGraphicsItem* parent = nullptr);

    QString file() const { return m_file.path(); }
    /// A file that the teacher has chosen. Nothing is loaded yet.
    void setFile(const QString& path);

    /// From the start.
    void play();
    void pause();
    void stop() { closeView(); }

    void pausePlayback() override { stop(); }
    void stopPlayback() override { stop(); }
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;

private:
    EmbeddedFile m_file;
};
