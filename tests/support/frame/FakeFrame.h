#pragma once

#include "foundation/Folders.h"
#include "support/frame/FrameState.h"

#include <QFile>
#include <QLibrary>

#include <thread>

/// Installs the tests' touch-frame library in the program folder for as long as it lives.
class FakeFrame
{
public:
    FakeFrame()
    {
        QFile::link(FRAME_LIBRARY, m_path);
        m_library.setFileName(m_path);
        state = reinterpret_cast<FrameState* (*)()>(m_library.resolve("frameState"))();
        *state = {};
    }

    ~FakeFrame()
    {
        m_library.unload();
        QFile::remove(m_path);
    }

    /// Reports from another thread, as a real frame does.
    void touch(int zone, int event = 1) const
    {
        std::thread(state->callback, event, zone, nullptr).join();
    }

    FrameState* state = nullptr;

private:
    QString m_path = appDir() + "/libReTouchSDK.so";
    QLibrary m_library;
};
