#include "views/entry/TextInput.h"

#include "elements/content/SealedDocument.h"
#include "foundation/Icons.h"
#include "foundation/widgets/ColorChooser.h"
#include "foundation/widgets/ToolbarEx.h"
#include "views/entry/WindowGrips.h"

#include <QApplication>
#include <QClipboard>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QTextEdit>

namespace {
constexpr int kStartPointSize = 16;
constexpr int kSwatchSide = 20;
constexpr int kComboWidth = 280;

struct AlignButton
{
    const char* caption;
    const char* icon;
    const char* shortcut;
    Qt::Alignment alignment;
};

constexpr AlignButton kAlignButtons[] = {
    {"&Left", "textleft", "Ctrl+L", Qt::AlignLeft | Qt::AlignAbsolute},
    {"C&enter", "textcenter", "Ctrl+E", Qt::AlignHCenter},
    {"&Right", "textright", "Ctrl+R", Qt::AlignRight | Qt::AlignAbsolute},
    {"&Justify", "textjustify", "Ctrl+J", Qt::AlignJustify},
};

QAction* addButton(QToolBar* bar, const char* caption, const QString& icon,
                   const QKeySequence& shortcut = {})
{
    QAction* action =
        bar->addAction(QIcon(":/UI/editIcon/" + icon + ".png"), TextInput::tr(caption));
    action->setObjectName(icon);
    action->setShortcut(shortcut);
    action->setPriority(QAction::LowPriority);
    return action;
}

bool clipboardHasText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}
} // namespace

// A tool window, since a window manager neither focuses nor maximises a splash screen.
TextInput::TextInput(QWidget* parent)
    : QMainWindow(parent, Qt::Tool | Qt::FramelessWindowHint), m_editor(new QTextEdit(this)),
      m_alignActions(new QActionGroup(this)), m_languageCombo(new QComboBox(this)),
      m_fontCombo(new QFontComboBox(this)), m_sizeCombo(new QComboBox(this))
{
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
    setCentralWidget(m_editor);
    m_editor->setDocument(new SealedDocument(m_editor));
    buildTitleBar();
    buildEditBar();
    buildFormatBar();
    buildChoiceBar();

    connect(m_editor, &QTextEdit::currentCharFormatChanged, this,
            &TextInput::currentCharFormatChanged);
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &TextInput::cursorPositionChanged);
    connect(m_editor, &QTextEdit::textChanged, this, [this] {
        if (m_editingExisting)
            emit documentEdited(m_editor->document());
    });
    ensurePolished(); // or the skin would reset the document's font later
    startAfresh();
}

void TextInput::buildTitleBar()
{
    menuBar()->setNativeMenuBar(false);
    menuBar()->setFixedHeight(26);
    new WindowGrips(*this, *menuBar());

    auto* icon = new QLabel;
    icon->setFixedSize(34, 26);
    icon->setContentsMargins(10, 2, 0, 0);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(":/UI/Icon/appIcon.png"));
    menuBar()->setCornerWidget(icon, Qt::TopLeftCorner);

    auto* buttons = new ToolbarEx("system buttons", ActionId::None);
    buttons->setIconSize({20, 17});
    buttons->setStyleSheet("QToolBar { border: none; background: none; }");
    connect(buttons->addAction(QIcon(":/UI/Icon/sys_maxsize.png"), {}, ActionId::MaximizeWindow),
            &QAction::triggered, this, [this] { isMaximized() ? showNormal() : showMaximized(); });
    connect(buttons->addAction(QIcon(":/UI/Icon/sys_close.png"), {}, ActionId::CloseWindow),
            &QAction::triggered, this, &TextInput::close);
    menuBar()->setCornerWidget(buttons, Qt::TopRightCorner);
}

void TextInput::buildEditBar()
{
    QToolBar* bar = addToolBar(tr("Edit Actions"));
    const auto add = [&](const char* caption, const char* icon, QKeySequence::StandardKey key,
                         void (QTextEdit::*run)(), void (QTextEdit::*available)(bool)) {
        QAction* action = addButton(bar, caption, icon, key);
        action->setEnabled(false);
        connect(action, &QAction::triggered, m_editor, run);
        if (available)
            connect(m_editor, available, action, &QAction::setEnabled);
        return action;
    };
    add("&Undo", "editundo", QKeySequence::Undo, &QTextEdit::undo, &QTextEdit::undoAvailable);
    add("&Redo", "editredo", QKeySequence::Redo, &QTextEdit::redo, &QTextEdit::redoAvailable);
    add("Cu&t", "editcut", QKeySequence::Cut, &QTextEdit::cut, &QTextEdit::copyAvailable);
    add("&Copy", "editcopy", QKeySequence::Copy, &QTextEdit::copy, &QTextEdit::copyAvailable);
    QAction* paste = add("&Paste", "editpaste", QKeySequence::Paste, &QTextEdit::paste, nullptr);
    paste->setEnabled(clipboardHasText());
    connect(QApplication::clipboard(), &QClipboard::dataChanged, paste,
            [paste] { paste->setEnabled(clipboardHasText()); });
}

void TextInput::buildFormatBar()
{
    QToolBar* bar = addToolBar(tr("Format Actions"));
    const auto addToggle = [&](const char* caption, const char* icon, const char* shortcut,
                               int property, const QVariant& on, const QVariant& off) {
        QAction* action = addButton(bar, caption, icon, QKeySequence(shortcut));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [=](bool checked) { mergeFormat(property, checked ? on : off); });
        return action;
    };
    m_boldAction = addToggle("&Bold", "textbold", "Ctrl+B", QTextFormat::FontWeight,
                             int(QFont::Bold), int(QFont::Normal));
    m_italicAction =
        addToggle("&Italic", "textitalic", "Ctrl+I", QTextFormat::FontItalic, true, false);
    m_underlineAction =
        addToggle("&Underline", "textunder", "Ctrl+U", QTextFormat::TextUnderlineStyle,
                  int(QTextCharFormat::SingleUnderline), int(QTextCharFormat::NoUnderline));

    for (const AlignButton& button : kAlignButtons) {
        QAction* action =
            addButton(bar, button.caption, button.icon, QKeySequence(button.shortcut));
        action->setCheckable(true);
        m_alignActions->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, &button] { m_editor->setAlignment(button.alignment); });
    }

    m_colorAction = bar->addAction(tr("&Color..."), this, &TextInput::textColor);
    connect(addButton(bar, "input", "enter_alt"), &QAction::triggered, this,
            [this] { pressKey(Qt::Key_Return); });
    connect(addButton(bar, "input", "bacespace"), &QAction::triggered, this,
            [this] { pressKey(Qt::Key_Backspace); });
}

void TextInput::buildChoiceBar()
{
    addToolBarBreak();
    QToolBar* bar = addToolBar(tr("Format Actions"));
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);

    m_languageCombo->setObjectName("languageCombo");
    m_languageCombo->setFixedWidth(kComboWidth);
    m_fontCombo->setEditable(false);
    m_fontCombo->setFixedWidth(kComboWidth);
    m_sizeCombo->setObjectName("m_comboSize");
    for (const int size : QFontDatabase::standardSizes())
        m_sizeCombo->addItem(QString::number(size));
    for (QComboBox* combo : {m_languageCombo, static_cast<QComboBox*>(m_fontCombo), m_sizeCombo}) {
        combo->setFocusPolicy(Qt::NoFocus); // typing goes on after a choice
        bar->addWidget(combo);
    }

    connect(m_languageCombo, &QComboBox::textActivated, this, &TextInput::languageSelected);
    connect(m_fontCombo, &QComboBox::textActivated, this, [this](const QString& family) {
        mergeFormat(QTextFormat::FontFamily, family);
        // Text that was read from HTML has a list of families too, which would win.
        mergeFormat(QTextFormat::FontFamilies, QStringList(family));
    });
    connect(m_sizeCombo, &QComboBox::textActivated, this, [this](const QString& size) {
        mergeFormat(QTextFormat::FontPointSize, size.toDouble());
    });
}

void TextInput::startAfresh()
{
    m_editingExisting = false;
    QFont startFont = font();
    startFont.setPointSize(kStartPointSize);
    m_editor->document()->setDefaultFont(startFont);
    m_editor->setCurrentCharFormat({});
    m_editor->clear();
    currentCharFormatChanged({});
    cursorPositionChanged();
}

QString TextInput::plainText() const
{
    return m_editor->toPlainText();
}

void TextInput::appendText(const QString& text)
{
    // Moving the cursor would drop a format that was chosen for what comes next.
    if (const QTextCursor cursor = m_editor->textCursor(); !cursor.atEnd() || cursor.hasSelection())
        m_editor->moveCursor(QTextCursor::End);
    m_editor->insertPlainText(text);
    m_editor->ensureCursorVisible();
}

void TextInput::setDocument(const QTextDocument* doc)
{
    startAfresh();
    m_editor->document()->setDefaultFont(doc->defaultFont());
    m_editor->setHtml(doc->toHtml());
    m_editor->moveCursor(QTextCursor::End);
    m_editingExisting = true;
}

void TextInput::setLanguages(const QStringList& names)
{
    if (m_languageCombo->count() == 0)
        m_languageCombo->addItems(names);
}

void TextInput::present()
{
    show();
    activateWindow();
    m_editor->setFocus();
}

void TextInput::closeEvent(QCloseEvent*)
{
    emit aboutToClose();
    hide();
    if (!m_editingExisting)
        emit textInput(m_editor->document());
    startAfresh();
}

void TextInput::mergeFormat(int property, const QVariant& value)
{
    QTextCharFormat format;
    format.setProperty(property, value);
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    m_editor->mergeCurrentCharFormat(format);
}

void TextInput::textColor()
{
    if (const auto color = askColor(this, m_editor->textColor()))
        mergeFormat(QTextFormat::ForegroundBrush, QBrush(*color));
}

void TextInput::pressKey(Qt::Key key)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_editor, &event);
    }
}

void TextInput::currentCharFormatChanged(const QTextCharFormat& format)
{
    const QFont font = format.font().resolve(m_editor->document()->defaultFont());
    const QFontInfo used(font);
    m_fontCombo->setCurrentIndex(m_fontCombo->findText(used.family()));
    m_sizeCombo->setCurrentIndex(m_sizeCombo->findText(QString::number(used.pointSize())));
    m_boldAction->setChecked(font.weight() > QFont::Normal);
    m_italicAction->setChecked(font.italic());
    m_underlineAction->setChecked(font.underline());
    m_colorAction->setIcon(colorIcon(format.foreground().color(), kSwatchSide, kSwatchSide));
}

void TextInput::cursorPositionChanged()
{
    const Qt::Alignment alignment = m_editor->alignment() & ~Qt::AlignAbsolute;
    for (int i = 0; i < int(std::size(kAlignButtons)); ++i) {
        if (alignment & kAlignButtons[i].alignment)
            m_alignActions->actions().at(i)->setChecked(true);
    }
}
