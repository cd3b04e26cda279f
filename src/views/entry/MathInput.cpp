/*
 * Builds a dialog in which TeX is typed or put together from keys, shown as a picture, and emitted
 * as MathML. The line edit m_tex holds the formula: the keys insert into it, and a change of its
 * text restarts a timer that ends in preview(). insert() converts the text anew, since the preview
 * may lag behind it. When the dialog finishes, the line edit is cleared for the next formula.
 */
#include "views/entry/MathInput.h"

#include "elements/formulas/MathObject.h"
#include "foundation/UiText.h"
#include "platform/Tex.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {
constexpr int kHintTextId = 760;
constexpr int kNotUnderstoodTextId = 761;
constexpr int kNoConverterTextId = 762;
constexpr int kInsertTextId = 763;
constexpr int kClearTextId = 764;

constexpr QRect kGeometry(200, 100, 600, 500);
constexpr int kPreviewDelayMs = 150;
constexpr int kKeyHeight = 38;
constexpr int kKeyColumns = 12;

struct Key
{
    const char* caption;
    const char* tex = nullptr; ///< the caption, unless given
};

// clang-format off
constexpr Key kKeys[] = {
    {"a/b", "\\frac{}{}"}, {"√", "\\sqrt{}"}, {"ⁿ√", "\\sqrt[]{}"}, {"xⁿ", "^{}"}, {"xₙ", "_{}"},
    {"∑", "\\sum_{}^{}"}, {"∫", "\\int_{}^{}"}, {"lim", "\\lim_{}"}, {"sin", "\\sin "},
    {"cos", "\\cos "}, {"tan", "\\tan "}, {"log", "\\log "},

    {"+"}, {"−", "-"}, {"×", "\\times "}, {"÷", "\\div "}, {"±", "\\pm "}, {"="}, {"≠", "\\ne "},
    {"<"}, {">"}, {"≤", "\\le "}, {"≥", "\\ge "}, {"→", "\\to "},

    {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}, {"0"}, {"."}, {"∞", "\\infty "},

    {"a"}, {"b"}, {"c"}, {"n"}, {"x"}, {"y"}, {"z"}, {"π", "\\pi "}, {"α", "\\alpha "},
    {"θ", "\\theta "}, {"("}, {")"},
};
// clang-format on

QPushButton* newKey(const QString& caption)
{
    auto* key = new QPushButton(caption);
    // Tapping a key leaves the keyboard and the cursor in the line edit.
    key->setFocusPolicy(Qt::NoFocus);
    // Buttons in a dialog are auto-default, so Return in the line edit would also click one of
    // them.
    key->setAutoDefault(false);
    key->setFixedHeight(kKeyHeight);
    // The width ignores the caption, so a long caption does not widen its column.
    key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return key;
}

/// Where the cursor belongs after `from`: inside the next brackets if they follow at once.
int nextPlace(const QString& tex, int from)
{
    // In "\frac{a}{b}" a cursor at 7, behind the a, skips "}{" and lands at 9, before the b.
    // Without such a passage it moves one place, which at the end of the text is one too far; the
    // caller has to limit it.
    for (const QString passage : {"}{", "]{", "}^{"}) {
        if (tex.midRef(from).startsWith(passage))
            return from + passage.size();
    }
    return from + 1;
}
} // namespace

MathInput::MathInput(QWidget* parent)
    : BaseDialog(parent), m_preview(new QLabel), m_tex(new QLineEdit)
{
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setWordWrap(true);
    // A label asks for room for its whole pixmap, so a large formula would otherwise push the
    // dialog's size up.
    m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_preview->setStyleSheet("background: white; color: gray;");
    m_tex->setMinimumHeight(kKeyHeight);

    auto* title = new QLabel(uiText(ActionId::MathInput, "Math Input"), this);
    title->setGeometry(12, 0, kGeometry.width() / 2, kTitleHeight);

    auto* layout = new QVBoxLayout(this);
    // The title is placed by hand outside the layout, and the top margin keeps its strip free.
    layout->setContentsMargins(10, kTitleHeight + 10, 10, 10);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_tex);
    layout->addLayout(buildKeys());
    layout->addLayout(buildEditKeys());
    setGeometry(kGeometry);

    // The preview waits for a pause, so that fast typing never waits for the preview.
    auto* pause = new QTimer(this);
    pause->setSingleShot(true);
    connect(m_tex, &QLineEdit::textChanged, pause, [pause] { pause->start(kPreviewDelayMs); });
    connect(pause, &QTimer::timeout, this, &MathInput::preview);
    connect(m_tex, &QLineEdit::returnPressed, this, &MathInput::insert);
    connect(this, &QDialog::finished, m_tex, &QLineEdit::clear);
    // No text has changed yet to start the timer, so the first preview is asked for directly.
    preview();
}

void MathInput::present()
{
    show();
    activateWindow();
    m_tex->setFocus();
}

QLayout* MathInput::buildKeys()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    for (const Key& key : kKeys) {
        QPushButton* button = newKey(key.caption);
        // The handler may keep a reference to the key, because kKeys lives as long as the program.
        connect(button, &QPushButton::clicked, this,
                [this, &key] { type(key.tex ? key.tex : key.caption); });
        // The count is taken before the button is added: the 13th key finds 12 and goes to row 1,
        // column 0. Each group in kKeys fills one row, so a key put in between shifts all that
        // follow.
        grid->addWidget(button, grid->count() / kKeyColumns, grid->count() % kKeyColumns);
    }
    return grid;
}

QLayout* MathInput::buildEditKeys()
{
    auto* row = new QHBoxLayout;
    const auto add = [&](const QString& caption, const std::function<void()>& run) {
        QPushButton* button = newKey(caption);
        connect(button, &QPushButton::clicked, this, run);
        row->addWidget(button);
    };
    add("◀", [this] { m_tex->cursorBackward(false); });
    add("▶", [this] {
        // At the end of the text nextPlace() gives one more than its size, which is cut back here.
        m_tex->setCursorPosition(
            std::min(nextPlace(m_tex->text(), m_tex->cursorPosition()), m_tex->text().size()));
    });
    add("⌫", [this] { m_tex->backspace(); });
    add(uiText(kClearTextId, "Clear"), [this] { m_tex->clear(); });
    add(uiText(kInsertTextId, "Insert"), [this] { insert(); });
    return row;
}

void MathInput::type(const QString& tex)
{
    m_tex->insert(tex);
    // The cursor goes back to the first closing bracket, into the first gap to fill. "\frac{}{}"
    // has 9 characters and its first "}" at 6, so the cursor goes back 3. A key without brackets
    // leaves it behind the inserted text.
    if (const int gap = tex.indexOf(QRegularExpression(R"([]}])")); gap >= 0)
        m_tex->cursorBackward(false, tex.size() - gap);
}

// A text that can't be shown gets a message instead. The missing converter is checked before the
// empty field, or the hint would invite typing that can't be converted.
void MathInput::preview()
{
    MmlDocument formula;
    formula.setBaseFontPointSize(MathObject::kPointSize);
    if (formula.setContent(platform::texToMathMl(m_tex->text()))) {
        QPixmap picture(formula.size().boundedTo(m_preview->size()));
        // A new pixmap has undefined contents.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        formula.paint(painter, picture.rect());
        // The painter must let go of the picture before the label takes it.
        painter.end();
        m_preview->setPixmap(picture);
    } else if (!platform::canConvertTex()) {
        m_preview->setText(uiText(kNoConverterTextId, "Formulas need the program blahtexml."));
    } else if (m_tex->text().trimmed().isEmpty()) {
        m_preview->setText(uiText(kHintTextId, "Type a formula in TeX or use the keys."));
    } else {
        m_preview->setText(uiText(kNotUnderstoodTextId, "The formula is not complete."));
    }
}

void MathInput::insert()
{
    const QString mathMl = platform::texToMathMl(m_tex->text());
    // An unfinished formula leaves the panel open with its text, so the writer can go on.
    if (!MmlDocument().setContent(mathMl))
        return;
    // Accepting clears the line edit, which does no harm as the formula has been converted
    // already.
    accept();
    emit inserted(mathMl);
}
