#pragma once

#include "platform/PrivateFolder.h"

// What the recorder bar and the recorder program agree on. The codes travel in wParam.
namespace platform {

constexpr char kRecorderTitle[] = "DrellenRecorder";

/// Attach and Start carry the window to notify in lParam.
enum class RecorderCommand : qint64 { Attach = 1001, Detach = 1002, Start = 1003, Stop = 1005 };

/// Progress carries the percent done in lParam. Notice carries, in UTF-8 in the data, what the
/// teacher should know about the recording; Finished may carry why nothing was recorded.
enum class RecorderNotice : qint64 {
    Started = 1003,
    Finished = 1006,
    Progress = 1008,
    Notice = 1010
};

/// Complete when Finished is sent; missing when nothing could be recorded.
inline QString recordedFilePath()
{
    const QString folder = privateTempFolder();
    return folder.isEmpty() ? folder : folder + "/quilvo_vedio.avi";
}

} // namespace platform
