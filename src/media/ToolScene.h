#pragma once

#include <QDir>
#include <QGraphicsScene>
#include <QTimer>

class PixItem;

/// The video editor's strip: the frame files of a folder as a row of thumbnails. A double click
/// deletes the selected frame.
class ToolScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit ToolScene(const QDir& frameFolder);

    /// `number` counts from 1.
    QString framePath(int number) const;
    /// The strip's frames, in order.
    QStringList framePaths() const;
    /// Empty when none is selected.
    QString selectedPath() const;

    /// Empties the strip and the folder.
    void removeFrames();
    /// Fills the strip anew, a few frames at a time, up to the first number that is missing.
    void reloadFrames();
    /// Closes the gaps that deleted frames have left in the files' numbers.
    [[nodiscard]] bool renumberFrames();

signals:
    void loaded();
    void frameDeleted();

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    PixItem* selectedFrame() const;
    void clearStrip();
    void timeout();

    QDir m_folder;
    QList<PixItem*> m_frames;
    QTimer m_timer;
};
