#pragma once

#include <QLibrary>
#include <QTimer>

namespace platform {

/// The keys along the left and right edges of the touch frame, through the frame's own library.
/// Without the library or a frame there are simply no keys. One may exist at a time.
class TouchFrame : public QObject
{
    Q_OBJECT

public:
    static constexpr int kKeyCount = 16;

    /// Tries up to three times to set the keys up, each time after `retryMs`.
    explicit TouchFrame(int retryMs = 2000);
    ~TouchFrame() override;

    bool isSettingUp() const { return m_timer.isActive(); }

    /// Tells of a press of one of the frame's zones, counted from 0 on the left edge and on from
    /// kKeyCount on the right. The library's callback calls it on this object's thread.
    void zonePressed(int index);

signals:
    /// From 1 at the bottom to kKeyCount, on both edges. Emitted on this object's thread.
    void hotKey(int keyID);

private:
    bool setupHotkey();

    QLibrary m_library;
    QTimer m_timer;
    int m_attempts = 0;
    bool m_open = false;
};

} // namespace platform
