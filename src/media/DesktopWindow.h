#pragma once

#include "foundation/ActionId.h"

#include <QWidget>

class ToolbarEx;

/// A full-screen window that works on a picture of the desktop, taken when it is made, and has a
/// small tool bar. Escape closes it.
class DesktopWindow : public QWidget
{
    Q_OBJECT

signals:
    void closed();

protected:
    struct Button
    {
        ActionId id;
        const char* text;
        const char* icon;
    };

    DesktopWindow(QWidget* parent, std::initializer_list<Button> buttons, int iconSize);

public:
    /// When the desktop could not be photographed, what the teacher is told; the window is then
    /// of no use.
    const QString& failure() const { return m_failure; }

protected:
    virtual void actionClicked(QAction* action) = 0;

    const QPixmap& desktop() const { return m_desktop; }
    ToolbarEx& toolbar() const { return *m_toolbar; }
    /// Where the window lies in the picture; not at its corner on a second screen.
    QPoint origin() const { return mapToGlobal(QPoint()); }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPixmap m_desktop;
    QString m_failure;
    ToolbarEx* m_toolbar;
};
