#pragma once

#include <QLabel>

class QAbstractButton;

/// The red frame around the button of a group that was clicked last.
class SelectionFrame : public QLabel
{
    Q_OBJECT

public:
    /// `gap` is the room between a button and the frame.
    SelectionFrame(QWidget* parent, int gap);

    /// The button has, or will have, the same parent as the frame.
    void addButton(QAbstractButton* button);

private:
    int m_gap;
};
