#pragma once

#include <QGraphicsItem>

/// The thumbnail of one frame file in the video editor's strip.
class PixItem : public QGraphicsItem
{
public:
    static constexpr int kSize = 100;

    explicit PixItem(const QString& path);

    const QString& path() const { return m_path; }
    /// Renames the frame file.
    [[nodiscard]] bool rename(const QString& path);

    QRectF boundingRect() const override { return {0, 0, kSize, kSize}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QString m_path;
    QPixmap m_thumbnail;
};
