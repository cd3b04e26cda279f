/*
 * Declares a widget that paints itself from two pictures and one position, which the mouse
 * handlers keep up to date.
 */
#pragma once

#include <QWidget>

/// Blacks out the whole screen until its lock picture is pressed.
class ScreenHold : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenHold(QWidget* parent = nullptr);

    void lock();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QRect unlockRect() const;
    void moveCursorPicture(QPoint position);

    // Loaded with the widget, so the QGuiApplication has to exist first. Its size also sets the
    // area that unlocks.
    QPixmap m_lockPicture{":/UI/Icon/ScreenHold.png"};
    QPixmap m_cursorPicture{":/UI/Icon/Cursor.png"};
    QPoint m_cursorPosition{500, 300};
};
