#pragma once

#include <QProcess>
#include <QQueue>

namespace platform {

/// Reads Chinese and English aloud through eSpeak NG, one text after the other. It falls silent
/// when it is destroyed, and without the program or a voice it stays so.
class Speech : public QObject
{
    Q_OBJECT

public:
    /// A stretch of text in one language.
    struct Passage
    {
        QString voice;
        QString text;
    };

    explicit Speech(QObject* parent = nullptr);
    ~Speech() override;

    /// Returns at once.
    void speak(const QString& text);

    /// Digits and punctuation go with the words before them, or else with those after them.
    static QList<Passage> passagesOf(const QString& text);

private:
    void speakNext();

    QQueue<Passage> m_waiting;
    QProcess m_voice;
};

} // namespace platform
