#include "platform/Handwriting.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QStandardPaths>

namespace platform {
namespace {

struct Engine
{
    const char* name;
    const char* module;
    const char* model;

    QString modulePath() const { return QCoreApplication::applicationDirPath() + '/' + module; }
    QString modelPath() const
    {
        return QStandardPaths::locate(QStandardPaths::GenericDataLocation, model);
    }
};

constexpr Engine kEngines[] = {
    {"简体中文 (Zinnia)", "tabulo-zinnia.so", "tegaki/models/zinnia/handwriting-zh_CN.model"},
    {"English (Tesseract)", "tabulo-tesseract.so", "tesseract-ocr/5/tessdata/eng.traineddata"},
};

} // namespace

QStringList recognizerNames()
{
    QStringList names;
    for (const Engine& engine : kEngines) {
        if (QFile::exists(engine.modulePath()) && !engine.modelPath().isEmpty())
            names.append(engine.name);
    }
    return names;
}

std::unique_ptr<Recognizer> openRecognizer(const QString& name)
{
    for (const Engine& engine : kEngines) {
        if (name != engine.name)
            continue;
        if (const auto open = reinterpret_cast<decltype(&tabuloOpenRecognizer)>(
                QLibrary::resolve(engine.modulePath(), "tabuloOpenRecognizer")))
            return std::unique_ptr<Recognizer>(open(QFile::encodeName(engine.modelPath())));
    }
    return nullptr;
}

} // namespace platform
