#pragma once

#include "foundation/records/StoredPicture.h"
#include "pages/tools/BaseTool.h"

class GraphicsButton;

/// A tool that hides the page behind a colour or a picture, with a row of buttons at its bottom
/// right that choose either and close it.
class CoverTool : public BaseTool
{
    Q_OBJECT

public:
    void releaseDecoded() const override { m_picture.releaseDecoded(); }
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    QList<QPointF> handles() const override;

protected:
    enum class Button { Image = 1, Color = 2, Close = 3, Round = 4, Square = 5 };

    explicit CoverTool(ToolType type);

    /// Left of those that are there.
    void addButton(Button id, const QString& name, const QString& picture);
    virtual void clicked(Button id);

    QColor color() const { return m_color; }
    /// Where the buttons lie, in item coordinates.
    QRectF buttonRow() const;
    void paintCover(QPainter& painter) const;
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void reachChanged() override { layoutButtons(); }

private:
    void choosePicture();
    void chooseColor();
    void restyle(const QColor& color, const StoredPicture& picture);
    /// At the bottom right, or as near to it as the teacher can reach.
    void layoutButtons();

    QColor m_color{125, 125, 125};
    StoredPicture m_picture;
    QList<GraphicsButton*> m_buttons; ///< from right to left
};
