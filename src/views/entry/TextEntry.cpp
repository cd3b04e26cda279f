/*
 * Runs the text window and the handwriting recogniser, and decides where the text goes. A new text
 * reaches the current page through textInput(). An existing one is loaded by changeText(), and its
 * edits come back through documentEdited to the object in m_edited. If that object is no longer on
 * the current page, the window is closed.
 */
#include "views/entry/TextEntry.h"

#include "elements/content/TextObject.h"
#include "foundation/Desktop.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "views/GraphicsView.h"
#include "views/ToolSettings.h"
#include "views/entry/CHWRecognizer.h"
#include "views/entry/TextInput.h"
#include "views/lesson/Lesson.h"
#include "views/lesson/LessonDocument.h"

namespace {
constexpr QSize kWindowSize(680, 200);
constexpr int kWindowTop = 200;
// From the window's corner.
constexpr QRectF kNewTextRect(0, -10, 50, 10);

// Climbs from the document to the graphics item that owns it, and on to that item's parent object.
// Null if either is of another kind or absent.
TextObject* ownerOf(const QTextDocument* doc)
{
    const auto* textItem = qobject_cast<QGraphicsObject*>(doc->parent());
    return textItem ? qobject_cast<TextObject*>(textItem->parentObject()) : nullptr;
}
} // namespace

TextEntry::TextEntry(GraphicsView& view) : QObject(&view), m_view(view)
{
    connect(&view.lesson(), &Lesson::pageJoined, this, [this](PageScene* page) {
        connect(page, &PageScene::changeText, this, &TextEntry::changeText);
        // Queued, so as not to close the window in the middle of one of its own edits.
        connect(page, &PageScene::pageChanged, this, [this](PageScene*, PageChanges what) {
            if (what & PageChange::Kept)
                QMetaObject::invokeMethod(this, &TextEntry::letGoOfAbsentText,
                                          Qt::QueuedConnection);
        });
    });
    connect(&view.lesson(), &Lesson::pageSwitched, this, &TextEntry::letGoOfAbsentText);
    connect(&view.document(), &LessonDocument::aboutToSave, this, &TextEntry::finishEntry);
}

void TextEntry::addCommands(CommandTable& commands)
{
    commands.add(ActionId::InsertText, [this] { openTextInput(); });
}

bool TextEntry::appendText(const QString& text)
{
    if (!m_window || !m_window->isVisible())
        return false;
    m_window->appendText(text);
    return true;
}

// Creates window and recogniser together, so m_recognizer is set whenever m_window is. Code that
// needs either for the first time has to come through here.
TextInput& TextEntry::window()
{
    if (m_window)
        return *m_window;
    m_recognizer = new CHWRecognizer(m_view);
    m_window = new TextInput(&m_view);
    m_window->resize(kWindowSize);
    // Centred: a desktop 1920 wide puts the left edge at 620.
    m_window->move((desktopWidth() - kWindowSize.width()) / 2, kWindowTop);
    m_window->setLanguages(m_recognizer->recognizerNames());

    connect(m_window, &TextInput::textInput, this, &TextEntry::textInput);
    connect(m_window, &TextInput::documentEdited, this, [this](QTextDocument* doc) {
        if (m_edited)
            m_edited->setDocument(doc);
    });
    connect(m_window, &TextInput::languageSelected, m_recognizer, &CHWRecognizer::selectRecognizer);
    // Stopping reads the ink that is left, and its text goes to the window within this same call.
    connect(m_window, &TextInput::aboutToClose, m_recognizer, &CHWRecognizer::stop);
    connect(m_recognizer, &CHWRecognizer::recognized, m_window, &TextInput::appendText);
    connect(m_recognizer, &CHWRecognizer::pressed, &m_view, &GraphicsView::pressed);
    // A press gives the board the keyboard, where letters and arrows are commands.
    connect(m_recognizer, &CHWRecognizer::lifted, m_window, &TextInput::present);
    return *m_window;
}

void TextEntry::openTextInput()
{
    // This has to come first, as it creates the recogniser that is started next.
    window().present();
    m_recognizer->start();
}

void TextEntry::changeText(QTextDocument* doc)
{
    // Until this returns, m_edited is still the former text, so an edit that the closing window
    // delivers goes there and not to the new one.
    finishEntry();
    window().setDocument(doc);
    m_edited = ownerOf(doc);
    m_window->present();
}

void TextEntry::textInput(QTextDocument* doc)
{
    // An empty entry adds no object to the page.
    if (doc->isEmpty())
        return;
    QPoint corner = m_view.viewport()->mapFromGlobal(m_window->pos());
    // A window that starts left of or above the viewport would put its text out of sight: (-30,
    // 120) becomes (0, 120).
    corner = {std::max(corner.x(), 0), std::max(corner.y(), 0)};
    auto text = std::make_unique<TextObject>();
    // The new rectangle stands on the corner: for (100, 200) in the scene it reaches from 190 to
    // 200 in height.
    text->setRect(kNewTextRect.translated(m_view.mapToScene(corner)));
    text->setDocument(doc);
    m_view.currentPage()->editor().pushAddObject(std::move(text));
    m_view.toolSettings().setToolMode(ToolMode::Select);
}

void TextEntry::finishEntry()
{
    if (m_window && m_window->isVisible())
        m_window->close();
}

void TextEntry::letGoOfAbsentText()
{
    // A new text belongs to no page yet, so its window stays open when pages change.
    if (!m_window || !m_window->isEditingExisting())
        return;
    if (!m_edited || m_edited->scene() != m_view.currentPage()) {
        // Cleared before closing, so that an edit delivered by the closing window does not reach
        // an object that has left the page.
        m_edited.clear();
        m_window->close();
    }
}
