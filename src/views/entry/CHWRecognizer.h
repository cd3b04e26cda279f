#pragma once

#include "platform/Handwriting.h"

#include <QObject>
#include <QTimer>

class InkPad;
class QWidget;

/// Turns a widget into a handwriting pad, and reads the ink whenever the writer pauses.
class CHWRecognizer : public QObject
{
    Q_OBJECT

public:
    explicit CHWRecognizer(QWidget& board);

    QStringList recognizerNames() const { return m_names; }
    /// The first is in use until then. A name that none has changes nothing.
    void selectRecognizer(const QString& name);

    void start();
    /// Reads the ink that is left, and gives the widget its input back.
    void stop();

signals:
    void pressed();
    void lifted();
    void recognized(const QString& text);

private:
    void recognize();

    InkPad* m_pad;
    QTimer m_pause;
    QStringList m_names;
    QString m_selected;
    std::unique_ptr<platform::Recognizer> m_engine;
};
