#pragma once

#include "foundation/ActionId.h"

#include <QToolButton>

#include <vector>

/// A row of the tables that the tool bar is built from.
struct CommandButton
{
    const char* name;
    const char* caption;
    const char* icon;
    ActionId id = ActionId::None;
    /// The command's name in English, the text of its id that the language files may translate.
    const char* text = nullptr;
};

/// One row of buttons of a panel, left to right: a whole table, or one made up at run time. It
/// only points at them, so that a list of rows can be written in braces.
class ButtonRow
{
public:
    template <size_t Count>
    constexpr ButtonRow(const CommandButton (&entries)[Count])
        : m_begin(entries), m_end(entries + Count)
    {
    }
    ButtonRow(const std::vector<CommandButton>& entries)
        : m_begin(entries.data()), m_end(entries.data() + entries.size())
    {
    }

    const CommandButton* begin() const { return m_begin; }
    const CommandButton* end() const { return m_end; }

private:
    const CommandButton* m_begin;
    const CommandButton* m_end;
};

/// A flat button of the floating tool bar. It looks the same under every skin and desktop theme,
/// never takes the keyboard, and answers a finger also while another one is on the board.
class ToolButton : public QToolButton
{
public:
    static constexpr int kIconSize = 32;
    static constexpr int kCornerRadius = 5;

    /// The path of one of the tool bar's pictures.
    static QString picturePath(const QString& file) { return ":/UI/new/" + file; }
    /// One of the tool bar's fixed texts.
    static QString caption(const char* text);

    ToolButton(const CommandButton& entry, Qt::ToolButtonStyle style);

    /// A small square that shows a picture, a fill, or both.
    static ToolButton* tile(const QString& name, const QString& icon, const QBrush& fill = {});
    static ToolButton* swatch(const QString& name, const QColor& color);
    /// The tile at the end of a row that opens a dialog with further choices.
    static ToolButton* moreTile(const QString& name);
    static ToolButton* number(const QString& name, const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {} // the tool bar sets the mark

private:
    explicit ToolButton(const QString& name);

    void paintPlate(QPainter& painter, const QBrush& brush, const QPen& outline) const;

    QBrush m_fill;
};
