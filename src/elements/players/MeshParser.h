#pragma once

#include "elements/players/CTriObject.h"

#include <QDataStream>
#include <QHash>

#include <functional>

/// Walks the chunks of a 3DS file and collects its meshes. It only ever moves forward, so it ends
/// on any input.
class MeshParser
{
public:
    MeshParser(QIODevice& file, CTriList& meshes);

    /// False when it is no 3DS file, or a damaged one.
    bool parse();

private:
    enum class Chunk : quint16;
    /// Reads a chunk's payload. Returns false to have the chunk skipped.
    using Handler = std::function<bool(Chunk id, qint64 end)>;

    template <typename T>
    T read()
    {
        T value{};
        m_in >> value;
        return value;
    }

    bool ok() const { return m_in.status() == QDataStream::Ok; }
    bool require(bool condition);

    void readChunks(qint64 end, const Handler& handle);
    void readMain(qint64 end);
    void readEditorData(qint64 end);
    void readKeyframer(qint64 end);
    void readNamedObject(qint64 end);
    void readMesh(qint64 end);
    /// A list's length, which must fit into what is left of its chunk.
    int readCount(qint64 end, qint64 entrySize);
    void readVertices(CTriObject& mesh, qint64 end);
    void readFaces(CTriObject& mesh, qint64 end);
    void readFaceMaterials(CTriObject& mesh, qint64 end);
    void readMaterial(qint64 end);
    Chunk readValueHeader();
    QVector3D readColor();
    float readPercentage();
    QVector3D readVector();
    QByteArray readName();

    QIODevice& m_file;
    const qint64 m_size;
    QDataStream m_in;
    CTriList& m_meshes;
    QHash<QByteArray, CTriObject::Material> m_materials;
};
