#pragma once

#include <QObject>

class TextObject;

namespace platform {
class Speech;
}

/// Helps a class read a text on the page. No object, or an empty text, asks for nothing.
class ReadingAids : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Reads it aloud, after whatever is being read.
    void speakText(const TextObject* object);
    /// Writes its pinyin above it as a text of its own.
    static void addPinyin(const TextObject* object);

private:
    platform::Speech* m_speech = nullptr;
};
