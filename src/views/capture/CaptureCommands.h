#pragma once

#include <QObject>
#include <QPointer>

class Capturer;
class CommandTable;
class GraphicsView;
class Magnifier;

/// The commands that open the magnifier, and that put a piece of the screen on the page.
class CaptureCommands : public QObject
{
public:
    explicit CaptureCommands(GraphicsView& view);
    ~CaptureCommands() override;

    void addCommands(CommandTable& commands);
    void closeMagnifier();

private:
    void openMagnifier();
    /// With `screen`, of what lies behind the board.
    void capture(bool screen);
    void insertImage(const QPixmap& pix, const QRectF& rect);

    GraphicsView& m_view;
    QPointer<Magnifier> m_magnifier;
    QPointer<Capturer> m_capturer;
    bool m_capturing = false;
};
