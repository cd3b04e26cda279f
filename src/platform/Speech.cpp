/*
 * Splits text into passages by script and speaks each with its own run of espeak-ng. speak() fills
 * the queue, and each state change of the process leads back to speakNext(), which starts a
 * passage only when nothing runs.
 */
#include "platform/Speech.h"

#include "platform/Launcher.h"

#include <QTimer>

namespace platform {
namespace {
// The plain "cmn" voice reads tone digits aloud.
constexpr char kChineseVoice[] = "cmn-latn-pinyin";
constexpr char kEnglishVoice[] = "en";
} // namespace

Speech::Speech(QObject* parent) : QObject(parent)
{
    m_voice.setStandardOutputFile(QProcess::nullDevice());
    m_voice.setStandardErrorFile(QProcess::nullDevice());
    // Later, because the process is not ready to start again while it reports its end.
    connect(&m_voice, &QProcess::stateChanged, this,
            [this] { QTimer::singleShot(0, this, &Speech::speakNext); });
}

Speech::~Speech()
{
    // Closing changes the state, so the connection has to go first.
    m_voice.disconnect(this);
    m_voice.close();
}

void Speech::speak(const QString& text)
{
    m_waiting.append(passagesOf(text));
    speakNext();
}

QList<Speech::Passage> Speech::passagesOf(const QString& text)
{
    // The first letter sets the voice of this passage, even after digits: "3 你好a" gives "3 你好" in
    // Chinese, then "a" in English. An empty text gives one empty passage.
    QList<Passage> passages{{kEnglishVoice, {}}};
    bool hasWords = false;
    for (const QChar character : text) {
        if (character.isLetter()) {
            const char* voice =
                character.script() == QChar::Script_Han ? kChineseVoice : kEnglishVoice;
            if (hasWords && passages.last().voice != voice)
                passages.append(Passage());
            passages.last().voice = voice;
            hasWords = true;
        }
        passages.last().text += character;
    }
    return passages;
}

void Speech::speakNext()
{
    if (m_voice.state() != QProcess::NotRunning || m_waiting.isEmpty())
        return;
    const QString program = findProgram("espeak-ng");
    if (program.isEmpty()) {
        // Texts are dropped, so they don't gather while the program is missing.
        m_waiting.clear();
        return;
    }
    const Passage passage = m_waiting.dequeue();
    m_voice.start(program, {"-v", passage.voice, "-b", "1", "--stdin"});
    m_voice.write(passage.text.toUtf8() + '\n');
    m_voice.closeWriteChannel();
}

} // namespace platform
