// The least that a Qt Widgets program can do to ink a pen's moves: Tabulo's pen is measured against
// the bare X11 window, and this one shows how much of the difference Qt's own road takes.

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <utility>

namespace {

const QColor kBoard(22, 84, 69);
constexpr int kPenWidth = 3; // as the bare X11 window's

class InkWindow : public QWidget
{
public:
    InkWindow()
    {
        setPalette(kBoard);
        // The window keeps its pixels, so a paint draws the newest segment alone.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_down = true;
        m_to = event->pos();
    }

    void mouseReleaseEvent(QMouseEvent*) override { m_down = false; }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_down)
            return;
        m_from = m_to;
        m_to = event->pos();
        m_segment = true;
        update(QRect(m_from, m_to)
                   .normalized()
                   .adjusted(-kPenWidth, -kPenWidth, kPenWidth, kPenWidth));
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        if (!std::exchange(m_segment, false)) {
            painter.fillRect(event->rect(), kBoard);
            return;
        }
        painter.setPen(QPen(Qt::black, kPenWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(m_from, m_to);
    }

private:
    QPoint m_from;
    QPoint m_to;
    bool m_down = false;
    bool m_segment = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    InkWindow window;
    window.showFullScreen();
    return QApplication::exec();
}
