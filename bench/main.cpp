/*
 * Runs the registered benchmarks inside a Qt application whose temp folder and settings file lie
 * in a temporary directory, removed at exit.
 */
#include "app/Skins.h"
#include "foundation/Folders.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    const QTemporaryDir folder;
    setTempPath(folder.filePath("whiteboard/"));
    setConfigPath(folder.filePath("config.ini"));
    applyStoredSkin();
    benchmark::RunSpecifiedBenchmarks();
}
