#pragma once

#include "elements/strokes/CurveObject.h"

/// A stroke that is drawn with a picture, which it carries in its record.
class PictureCurve : public CurveObject
{
    Q_OBJECT

public:
    /// Strokes that are given the same pixmap one after another share one stored picture.
    void setPixmap(const QPixmap& pixmap);
    virtual void setPixmap(const StoredPicture& picture) { m_picture = picture; }

    void releaseDecoded() const override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;

protected:
    using CurveObject::CurveObject;

    StoredPicture m_picture;
};
