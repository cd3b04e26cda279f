/*
 * Runs the recorder's event loop, or exits with a failure code when the recorder isn't listening.
 */
#include "recorder/ScreenRecorder.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ScreenRecorder recorder;
    return recorder.isListening() ? QCoreApplication::exec() : EXIT_FAILURE;
}
