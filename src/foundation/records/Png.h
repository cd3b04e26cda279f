#pragma once

#include <QByteArray>
#include <QSize>

class QIODevice;

// A picture in a record is a PNG file with no length in front. These find its end and tell whether
// it is whole, without decoding it.

bool looksLikePng(const QByteArray& bytes);

/// The length of the PNG file at the device's position, which stays as it is; -1 if it has no end.
qint64 pngLength(QIODevice& device);

/// The picture's size; not valid unless `bytes` is exactly one PNG file with sound checksums.
QSize checkedPngSize(const QByteArray& bytes);
