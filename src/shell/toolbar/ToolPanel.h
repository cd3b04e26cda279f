#pragma once

#include "shell/toolbar/ToolButton.h"

#include <functional>

class MainToolbar;
class QBoxLayout;
class QGridLayout;

/// A plate with buttons on it: a part of the bar, or a panel that pops up above it.
class ToolPanel : public QWidget
{
public:
    enum class Kind {
        Bar,  ///< a row of large buttons
        List, ///< a column of commands
        Sheet ///< sections under headers
    };

    /// It grows beyond `size` where the fonts of this machine need more room.
    ToolPanel(MainToolbar& toolbar, Kind kind, const char* name, const QSize& size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    QBoxLayout* box() const { return m_box; }

    /// Adds a button to a bar or a list; the caller connects it.
    ToolButton* addButton(const CommandButton& entry);
    /// The same for a button that sends its command.
    void addCommand(const CommandButton& entry);
    void addSeparator();

protected:
    void paintEvent(QPaintEvent* event) override;

    using ButtonHandler = std::function<void(ToolButton*, const CommandButton&)>;

    void addHeader(const char* caption);
    /// An empty grid under a header.
    QGridLayout* addGrid(const char* header);
    /// A section of large buttons under a header, its rows top to bottom; the buttons line up
    /// in columns. `onButton` connects each button.
    QGridLayout* addGrid(const char* header, std::initializer_list<ButtonRow> rows,
                         const ButtonHandler& onButton);
    void sendOnClick(ToolButton* button, ActionId id);

    MainToolbar& m_toolbar;

private:
    Kind m_kind;
    QSize m_size;
    QBoxLayout* m_box;
};
