/*
 * Carries a picture along with the stroke through saving, loading and releasing.
 */
#include "elements/strokes/PictureCurve.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

void PictureCurve::setPixmap(const QPixmap& pixmap)
{
    static qint64 latestKey = 0;
    static StoredPicture latest;
    // An unchanged pixmap keeps its cache key, so a run of strokes converts it once. The overload
    // called below is virtual, so a subclass can react to the new picture.
    if (std::exchange(latestKey, pixmap.cacheKey()) != pixmap.cacheKey())
        latest = pixmap;
    setPixmap(latest);
}

void PictureCurve::releaseDecoded() const
{
    CurveObject::releaseDecoded();
    m_picture.releaseDecoded();
}

void PictureCurve::save(RecordWriter& out) const
{
    CurveObject::save(out);
    // The picture follows the base's fields, and load() must read in this same order.
    out << m_picture;
}

void PictureCurve::load(RecordReader& in)
{
    CurveObject::load(in);
    in >> m_picture;
}
