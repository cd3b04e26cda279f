#pragma once

#include <QMainWindow>

class QActionGroup;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QTextDocument;
class QTextEdit;

/// The frameless rich-text editor in which a new text is composed, or one on the page is edited.
class TextInput : public QMainWindow
{
    Q_OBJECT

public:
    explicit TextInput(QWidget* parent);

    QString plainText() const;
    /// Adds to the end, and leaves the formatting of what is there alone.
    void appendText(const QString& text);

    /// Edits a copy of `doc` until the window is closed, and reports every change. So the window
    /// never holds a document that may be deleted, or lays one out to its own width.
    void setDocument(const QTextDocument* doc);
    bool isEditingExisting() const { return m_editingExisting; }

    /// Only the first list is taken.
    void setLanguages(const QStringList& names);

    /// Shows the window and gives it the keyboard.
    void present();

signals:
    /// The last moment to append text.
    void aboutToClose();
    /// The window was closed on a new text. `doc` is cleared afterwards.
    void textInput(QTextDocument* doc);
    /// The copy that setDocument() made has changed.
    void documentEdited(QTextDocument* doc);
    void languageSelected(const QString& language);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTitleBar();
    void buildEditBar();
    void buildFormatBar();
    void buildChoiceBar();
    void startAfresh();

    void mergeFormat(int property, const QVariant& value);
    void textColor();
    void pressKey(Qt::Key key);
    void currentCharFormatChanged(const QTextCharFormat& format);
    void cursorPositionChanged();

    QTextEdit* m_editor;
    QAction* m_boldAction = nullptr;
    QAction* m_italicAction = nullptr;
    QAction* m_underlineAction = nullptr;
    QAction* m_colorAction = nullptr;
    QActionGroup* m_alignActions;
    QComboBox* m_languageCombo;
    QFontComboBox* m_fontCombo;
    QComboBox* m_sizeCombo;
    bool m_editingExisting = false;
};
