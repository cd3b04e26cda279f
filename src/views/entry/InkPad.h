#pragma once

#include "platform/Handwriting.h"

#include <QHash>
#include <QWidget>

class QTouchEvent;

/// A clear sheet over the whole of its parent. It shows and collects what mouse and fingers write,
/// and lets none of it through.
class InkPad : public QWidget
{
    Q_OBJECT

public:
    explicit InkPad(QWidget& parent);

    /// Also wipes the sheet.
    platform::Ink takeInk();

signals:
    void pressed();
    /// No button or finger is down any more.
    void lifted();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void touch(const QTouchEvent& event);
    void beginStroke(int pointer, const QPointF& point);
    void extendStroke(int pointer, const QPointF& point);

    platform::Ink m_ink;
    QHash<int, int> m_strokeOfPointer;
};
