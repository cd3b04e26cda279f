// Replays saved inputs through a target's entry point, without libFuzzer. A file whose name ends
// in ".sound" must be taken, any other must be refused; a crash, a leak or undefined behaviour
// fails the run under the sanitizers.
//
// Usage: <target>_replay FILE_OR_FOLDER...   (a folder that isn't there holds nothing)

#include "BoardProcess.h"
#include "FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {
QStringList inputsIn(const QStringList& arguments)
{
    QStringList inputs;
    for (const QString& argument : arguments) {
        const QFileInfo info(argument);
        if (!info.exists())
            continue;
        if (!info.isDir()) {
            inputs << argument;
            continue;
        }
        const QDir folder(argument);
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            inputs << folder.filePath(name);
    }
    return inputs;
}
} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QStringList inputs = inputsIn(arguments);
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "no inputs in %s\n", qPrintable(arguments.join(' ')));
        return 2;
    }

    startBoardProcess();
    int passed = 0;
    int failed = 0;
    for (const QString& path : inputs) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::printf("FAILED %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
            ++failed;
            continue;
        }
        const bool sound = path.endsWith(".sound");
        const bool taken = fuzzOne(file.readAll());
        clearScratch();
        if (taken == sound) {
            ++passed;
        } else {
            std::printf("FAILED %s: %s\n", qPrintable(path), taken ? "taken" : "refused");
            ++failed;
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
