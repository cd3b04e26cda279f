#pragma once

#include "elements/BoxObject.h"
#include "elements/formulas/MmlDocument.h"

/// A formula, kept as MathML.
class MathObject : public BoxObject
{
    Q_OBJECT

public:
    /// The size of every formula on the board. The record has no place for another.
    static constexpr int kPointSize = 26;

    explicit MathObject(QGraphicsItem* parent = nullptr);

    QString content() const { return m_mathML; }
    /// A text that is refused is kept, but shows nothing.
    bool setContent(const QString& mathml);
    /// Sizes below 8 are ignored. The rectangle follows at the next setRect().
    void setFontSize(int points);

    /// Takes the corner only: the size is the formula's.
    void setRect(const QRectF& rect) override;
    void releaseDecoded() const override { m_mmlDocument.releasePicture(); }
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    MmlDocument m_mmlDocument;
    QString m_mathML;
};
