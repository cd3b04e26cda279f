/*
 * Marks the registered button that was clicked last: a click moves the one label around that
 * button, raises it above its siblings and shows it.
 */
#include "shell/toolbar/SelectionFrame.h"

#include <QAbstractButton>

SelectionFrame::SelectionFrame(QWidget* parent, int gap) : QLabel(parent), m_gap(gap)
{
    setStyleSheet("border: 1px solid rgb(255,80,95);border-radius: 5px");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SelectionFrame::addButton(QAbstractButton* button)
{
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        setGeometry(button->geometry().adjusted(-m_gap, -m_gap, m_gap, m_gap));
        raise();
        show();
    });
}
