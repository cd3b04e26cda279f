#pragma once

#include <QObject>
#include <QPointer>

class CHWRecognizer;
class CommandTable;
class GraphicsView;
class QTextDocument;
class TextInput;
class TextObject;

/// Brings the text window, handwriting and the page together: a new text is placed when the window
/// closes, and one that is edited changes as it is typed.
class TextEntry : public QObject
{
    Q_OBJECT

public:
    explicit TextEntry(GraphicsView& view);

    void addCommands(CommandTable& commands);

    /// False when the window isn't open to take it.
    bool appendText(const QString& text);

private:
    TextInput& window();
    void openTextInput();
    void changeText(QTextDocument* doc);
    void textInput(QTextDocument* doc);
    void finishEntry();
    void letGoOfAbsentText();

    GraphicsView& m_view;
    TextInput* m_window = nullptr;
    CHWRecognizer* m_recognizer = nullptr;
    QPointer<TextObject> m_edited;
};
