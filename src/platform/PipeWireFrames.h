#pragma once

#include <QImage>
#include <QString>

typedef struct _GstElement GstElement; // NOLINT(bugprone-reserved-identifier): GStreamer's name

namespace platform {

/// Reads the pictures of one PipeWire video stream, on whichever thread uses it.
class PipeWireFrames
{
public:
    /// `fd` is a connection to PipeWire, which this object then owns; -1 is the user's own
    /// PipeWire.
    PipeWireFrames(int fd, quint32 node);
    ~PipeWireFrames();
    Q_DISABLE_COPY_MOVE(PipeWireFrames)

    /// The newest picture, waiting at most `limitMs` for one. Null when none came, and then
    /// `missing` says why.
    QImage next(int limitMs, QString& missing);

private:
    GstElement* m_pipeline = nullptr;
    GstElement* m_sink = nullptr;
};

} // namespace platform
