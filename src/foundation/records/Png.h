#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

// A picture in a record is a PNG file with no length in front. These find its end and tell whether
// it is whole, without decoding it.

bool looksLikePng(const QByteArray& bytes);

/// The length of the PNG file at the device's position, which stays as it is; -1 if it has no end.
qint64 pngLength(QIODevice& device);

/// The picture's size; not valid unless `bytes` is exactly one PNG file with sound checksums.
QSize checkedPngSize(const QByteArray& bytes);

/// The pixels of a PNG file of 8-bit RGBA rows, not interlaced, with no chunks beyond its header,
/// its data, its end and its resolution, just as Qt's reader gives them; null for any other file,
/// and for a damaged one. Qt's reader inflates such a file a row at a time, at several times
/// the cost of inflating it at once, and stroke pictures are all of this kind.
QImage decodePlainPng(const QByteArray& bytes);
