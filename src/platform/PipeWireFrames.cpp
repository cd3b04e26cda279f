/*
 * Runs a GStreamer pipeline that turns the video of one PipeWire node into BGRx pictures and hands
 * them out as QImages. The constructor links source, caps filter, converter and sink, and asks for
 * playing without waiting for it. next() polls for that state, pulls one sample within its time
 * limit and copies the pixels out; when no sample comes, it looks for the reason on the pipeline's
 * bus. If an element can't be made, both member pointers are null, which next() and the destructor
 * check first.
 */
#include "platform/PipeWireFrames.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <mutex>

#include <unistd.h>

namespace platform {
namespace {

// Takes one error off the bus without waiting, and gives an empty text when there is none. The
// message is gone afterwards, as are those of other kinds that lay before it.
QString pendingError(GstElement* pipeline)
{
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
    QString text;
    if (message) {
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        text = QString::fromUtf8(error->message);
        g_error_free(error);
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    return text;
}

QImage pictureOf(GstSample* sample)
{
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample)))
        return {};
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstVideoFrame frame;
    if (!buffer || !gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ))
        return {};
    // The view borrows the mapped memory and its stride, so the deep copy must be made before the
    // unmap. BGRx bytes are what Format_RGB32 has in memory on a little-endian machine.
    const QImage view(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                      GST_VIDEO_FRAME_WIDTH(&frame), GST_VIDEO_FRAME_HEIGHT(&frame),
                      GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0), QImage::Format_RGB32);
    QImage picture = view.copy();
    gst_video_frame_unmap(&frame);
    return picture;
}

} // namespace

PipeWireFrames::PipeWireFrames(int fd, quint32 node)
{
    static std::once_flag started;
    std::call_once(started, [] { gst_init(nullptr, nullptr); });

    GstElement* source = gst_element_factory_make("pipewiresrc", nullptr);
    GstElement* raw = gst_element_factory_make("capsfilter", nullptr);
    GstElement* convert = gst_element_factory_make("videoconvert", nullptr);
    m_sink = gst_element_factory_make("appsink", nullptr);
    m_pipeline = gst_pipeline_new(nullptr);
    const std::initializer_list<GstElement*> elements{source, raw, convert, m_sink, m_pipeline};
    // Nothing is in the pipeline yet, so each element that was made is released by itself. The
    // source never got `fd`, which leaves closing it to this object.
    if (std::find(elements.begin(), elements.end(), nullptr) != elements.end()) {
        for (GstElement* element : elements) {
            if (element)
                gst_object_unref(element);
        }
        m_sink = m_pipeline = nullptr;
        if (fd >= 0)
            ::close(fd);
        return;
    }
    // The source keeps the connection, and closes it at the end.
    g_object_set(source, "fd", fd, "path", QByteArray::number(node).constData(), "always-copy",
                 TRUE, nullptr);
    // A source that is offered any format at all asks the stream for none, and gets nothing.
    GstCaps* anyRaw = gst_caps_new_empty_simple("video/x-raw");
    // The property takes a reference of its own, so ours is dropped right after.
    g_object_set(raw, "caps", anyRaw, nullptr);
    gst_caps_unref(anyRaw);
    GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", nullptr);
    // Only the newest picture counts: the stream never waits for its reader.
    g_object_set(m_sink, "caps", caps, "max-buffers", 1, "drop", TRUE, "sync", FALSE, nullptr);
    gst_caps_unref(caps);
    // From here the pipeline owns the elements: m_sink is only borrowed and lives as long as
    // m_pipeline.
    gst_bin_add_many(GST_BIN(m_pipeline), source, raw, convert, m_sink, nullptr);
    gst_element_link_many(source, raw, convert, m_sink, nullptr);
    // The source waits for the stream in both changes, half a minute for one that isn't there:
    // they are made on GStreamer's threads, and nobody waits for them.
    gst_element_call_async(
        m_pipeline,
        [](GstElement* pipeline, gpointer) { gst_element_set_state(pipeline, GST_STATE_PLAYING); },
        nullptr, nullptr);
}

PipeWireFrames::~PipeWireFrames()
{
    if (!m_pipeline)
        return;
    // The object can go at once while GStreamer stops the stream on a thread of its own. The last
    // reference is dropped there, after the change to NULL, since an element must not be freed in
    // a higher state.
    gst_element_call_async(
        m_pipeline,
        [](GstElement* pipeline, gpointer) {
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(pipeline);
        },
        nullptr, nullptr);
}

QImage PipeWireFrames::next(int limitMs, QString& missing)
{
    if (!m_pipeline) {
        missing = "GStreamer's PipeWire source (gstreamer1.0-pipewire) is not installed";
        return {};
    }
    // Before it plays, the sink gives nothing at once.
    const QDeadlineTimer limit(limitMs);
    constexpr int kLookMs = 10;
    GstState state = GST_STATE_NULL;
    // A timeout of 0 only reads the current state. One deadline covers this loop and the pull: of
    // 1000 ms, a start that takes 300 leaves 700 for the picture, and a spent limit leaves 0.
    while (gst_element_get_state(m_pipeline, &state, nullptr, 0),
           state != GST_STATE_PLAYING && !limit.hasExpired())
        QThread::msleep(kLookMs);
    GstSample* sample = gst_app_sink_try_pull_sample(
        GST_APP_SINK(m_sink), GstClockTime(limit.remainingTime()) * GST_MSECOND);
    if (!sample) {
        const QString error = pendingError(m_pipeline);
        missing = error.isEmpty() ? "the desktop's video stream sent no picture"
                                  : "the desktop's video stream failed: " + error;
        return {};
    }
    QImage picture = pictureOf(sample);
    gst_sample_unref(sample);
    if (picture.isNull())
        missing = "the desktop's video stream sent a picture that can't be read";
    return picture;
}

} // namespace platform
