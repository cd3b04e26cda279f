#pragma once

#include <QColor>
#include <QImage>

#include <optional>

/// A MathML formula and its picture. It is laid out when it is first needed after a change.
class MmlDocument
{
public:
    /// False, and there is no formula, when the text is refused.
    bool setContent(const QString& mathMl);
    void setBaseFontPointSize(int points);
    void setForegroundColor(const QColor& color);

    /// Empty when there is no formula.
    QSize size() const;
    /// Unscaled at the top left of `room`, or as much smaller as it takes to fit.
    void paint(QPainter& painter, const QRectF& room) const;
    void releasePicture() const { m_picture.reset(); }

private:
    const QImage& picture() const;
    QImage layOut() const;

    QString m_markup;
    int m_pointSize = 16;
    QColor m_color = Qt::black;
    mutable std::optional<QImage> m_picture;
};
