#pragma once

#include <QDeadlineTimer>
#include <QPixmap>
#include <QTimer>

/// Without a compositor a window can't be seen through, so the overlay shows a picture of what
/// lies beneath it instead. With one, this does nothing.
class Backdrop : public QObject
{
    Q_OBJECT

public:
    Backdrop();

    QPixmap picture() const { return m_picture; }

    /// Takes a new picture as soon as the screen has come to rest.
    void renew();
    void cancel();
    /// The overlay must keep out of the way meanwhile.
    bool isRenewing() const { return m_timer.isActive(); }

signals:
    void changed();

private:
    void look();

    QPixmap m_picture;
    QImage m_lastLook;
    QTimer m_timer;
    QDeadlineTimer m_limit;
};
