/*
 * Builds a model in memory out of nested chunks, each made of an id, a length and a payload that
 * may itself hold chunks. The innermost are put together first, as a chunk's length must be known
 * before it can be wrapped.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <initializer_list>

// 3DS model files made on the spot.

template <typename T>
QByteArray littleEndian(std::initializer_list<T> values)
{
    QByteArray bytes(int(values.size() * sizeof(T)), 0);
    qToLittleEndian<T>(values.begin(), values.size(), bytes.data());
    return bytes;
}

inline QByteArray modelChunk(quint16 id, const QByteArray& payload)
{
    // The length counts its own header, two bytes of id and four of length: a payload of 3 bytes
    // is announced as 9.
    return littleEndian({id}) + littleEndian({quint32(payload.size() + 6)}) + payload;
}

/// A flat red square, and a face that names vertices which don't exist.
inline QByteArray redSquareModel()
{
    // The explicit length takes in the zero that ends the name.
    const QByteArray name("a", 2);
    const QByteArray material =
        modelChunk(0xA000, name)
        + modelChunk(0xA020, modelChunk(0x11, littleEndian<quint8>({255, 0, 0})));
    // Four vertices allow the indices 0 to 3, so 4, 900 and 65535 in the third face all point past
    // them. The list after the faces likewise names 77, though there are three faces.
    const QByteArray mesh =
        modelChunk(0x4110, littleEndian<quint16>({4})
                               + littleEndian<float>({0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0}))
        + modelChunk(0x4120,
                     littleEndian<quint16>({3, 0, 1, 2, 0, 0, 2, 3, 0, 4, 900, 65535, 0})
                         + modelChunk(0x4130, name + littleEndian<quint16>({4, 0, 1, 2, 77})));
    return modelChunk(
        0x4D4D, modelChunk(0x3D3D, modelChunk(0xAFFF, material)
                                       + modelChunk(0x4000, name + modelChunk(0x4100, mesh))));
}
