#pragma once

#include "shell/toolbar/ValuePanel.h"

class QStackedWidget;

/// The kinds of pen, and the colour, stamp or texture, width, style and transparency of strokes.
class PenPanel : public ValuePanel
{
    Q_OBJECT

public:
    explicit PenPanel(MainToolbar& toolbar);

signals:
    void changePenColor(const QColor& color);
    void changePenTuxture(const QPixmap& pix);
    void changePenObject(const QPixmap& pix);
    void changePenWidth(int width);
    void changePenTrans(int trans);

private:
    using PictureHandler = std::function<void(const QPixmap&)>;

    void addInks();
    static void addPicture(const Row& row, const QString& name, const QString& file,
                           const PictureHandler& onPicture);

    QStackedWidget* m_inks;
};
