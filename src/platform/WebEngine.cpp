#include "platform/WebEngine.h"

#include <QCoreApplication>
#include <QLibrary>

namespace platform {

WebEngine* webEngine()
{
    // The engine must be made in the thread of the widgets, which is the only one to ask.
    static WebEngine* const engine = [] {
        const auto get = reinterpret_cast<decltype(&tabuloWebEngine)>(QLibrary::resolve(
            QCoreApplication::applicationDirPath() + "/tabulo-web.so", "tabuloWebEngine"));
        return get ? get() : nullptr;
    }();
    return engine;
}

} // namespace platform
