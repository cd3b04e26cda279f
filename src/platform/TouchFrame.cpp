/*
 * Turns presses at the edges of a touch frame into hotKey signals, through a library loaded at run
 * time. A timer tries the setup until it succeeds or the attempts run out: it resolves the
 * functions, asks for the device, sets two columns of zones and registers a callback. The callback
 * passes each press on to the receiver's own thread, where zonePressed() turns the zone into a key
 * number.
 */
#include "platform/TouchFrame.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

constexpr auto kLibraryName = "ReTouchSDK";
constexpr int kMostAttempts = 3;
constexpr int kKeyPressed = 1;
constexpr int kZoneWidth = 6;

// The library fixes these records.
struct DeviceInfo
{
    qint32 width;
    qint32 height;
    qint32 unused1;
    char16_t model[40];
    qint32 unused2;
};
// Three numbers take 12 bytes, the model 80 and the last number 4, with no padding.
static_assert(sizeof(DeviceInfo) == 96);

struct HotKeyInfo
{
    quint8 enabled;
    quint8 reserved;
    qint16 x0, y0, x1, y1;
};
static_assert(sizeof(HotKeyInfo) == 10);

struct HotKeyPoint;
using HotKeyCallBack = void (*)(int event, int index, HotKeyPoint* point);

/// The library's functions, which return 0 on success.
struct Functions
{
    int (*getDeviceInfo)(DeviceInfo*) = nullptr;
    int (*closeHotKey)() = nullptr;
    int (*setHotKeyInfo)(HotKeyInfo*, int) = nullptr;
    int (*getHotKeyInfo)(HotKeyInfo*, int) = nullptr;
    int (*openHotKey)() = nullptr;
    int (*setHotKeyCallBack)(HotKeyCallBack) = nullptr;

    // Stops at the first name that is missing, so only a true result means that all the pointers
    // can be called.
    bool resolve(QLibrary& library)
    {
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::decay_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        return library.isLoaded() && find(getDeviceInfo, "DLLGetDeviceInfo")
               && find(closeHotKey, "DLLCloseHotKey") && find(setHotKeyInfo, "DLLSetHotKeyInfo")
               && find(getHotKeyInfo, "DLLGetHotKeyInfo") && find(openHotKey, "DLLOpenHotKey")
               && find(setHotKeyCallBack, "DLLSetHotKeyCallBack");
    }
};

// The callback carries no pointer of ours, and comes on a thread of the library.
std::mutex receiverMutex;
TouchFrame* receiver = nullptr;

void setReceiver(TouchFrame* frame)
{
    const std::lock_guard lock(receiverMutex);
    receiver = frame;
}

void hotKeyCallback(int event, int index, HotKeyPoint*)
{
    // Held until the call is queued, so the destructor's setReceiver(nullptr) waits for a callback
    // in progress. Qt drops a queued call whose receiver is gone.
    const std::lock_guard lock(receiverMutex);
    if (!receiver || event != kKeyPressed || index < 0 || index >= 2 * TouchFrame::kKeyCount)
        return;
    QMetaObject::invokeMethod(
        receiver, [frame = receiver, index] { frame->zonePressed(index); }, Qt::QueuedConnection);
}

QString modelOf(const DeviceInfo& device)
{
    // A name that fills all 40 characters has no closing zero, so the array's end bounds the
    // search.
    const char16_t* end = std::find(std::begin(device.model), std::end(device.model), u'\0');
    return QString::fromUtf16(device.model, int(end - device.model));
}

/// A column of zones on each side, centred on the edge, from the bottom up.
void setZones(const Functions& library, const DeviceInfo& device)
{
    const double step = modelOf(device).contains("YS80", Qt::CaseInsensitive) ? 7.056451612903226
                                                                              : 6.3652663934426235;
    // The lower end of both columns, half a column below the middle, as y grows downwards. Each
    // zone is reckoned from here and not from its neighbour, so rounding doesn't add up.
    const int base = device.height / 2 + int(step * TouchFrame::kKeyCount / 2);
    for (int i = 0; i < TouchFrame::kKeyCount; ++i) {
        const auto setZone = [&](int left, int index) {
            HotKeyInfo zone{1,
                            0,
                            qint16(left),
                            qint16(int(base - i * step)),
                            qint16(left + kZoneWidth),
                            qint16(int(base - i * step - step))};
            library.setHotKeyInfo(&zone, index);
        };
        setZone(0, i);
        // On a device 500 wide, the right zones reach from 494 to 500.
        setZone(device.width - kZoneWidth, TouchFrame::kKeyCount + i);
    }
}

} // namespace

TouchFrame::TouchFrame(int retryMs)
    : m_library(QCoreApplication::applicationDirPath() + '/' + kLibraryName)
{
    if (!m_library.load()) {
        // A bare name leaves the search to the system's library paths.
        m_library.setFileName(kLibraryName);
        m_library.load();
    }
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_open = setupHotkey();
        // Only a failed setup counts as an attempt, and the third one ends the trying.
        if (m_open || ++m_attempts == kMostAttempts)
            m_timer.stop();
    });
    m_timer.start(retryMs);
}

TouchFrame::~TouchFrame()
{
    setReceiver(nullptr);
    // The library's thread has to end before its code is unloaded.
    if (Functions library; m_open && library.resolve(m_library))
        library.closeHotKey();
    m_library.unload();
}

void TouchFrame::zonePressed(int index)
{
    // Both columns give the same keys: zones 2 and kKeyCount + 2 are both key 3.
    emit hotKey(index % kKeyCount + 1);
}

bool TouchFrame::setupHotkey()
{
    Functions library;
    // Zeroed, so a model that the library doesn't fill in reads as empty and fails the setup.
    DeviceInfo device{};
    if (!library.resolve(m_library) || library.getDeviceInfo(&device) != 0
        || modelOf(device).isEmpty())
        return false;

    library.closeHotKey();
    setZones(library, device);
    if (HotKeyInfo check{}; library.getHotKeyInfo(&check, 0) != 0)
        return false;

    // Set before the callback is registered, so that the first press already finds its receiver.
    setReceiver(this);
    library.openHotKey();
    library.setHotKeyCallBack(hotKeyCallback);
    return true;
}

} // namespace platform
