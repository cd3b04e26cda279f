/*
 * Turns the nested chunks of a 3DS file into triangle meshes. parse() checks the first header,
 * then readChunks() hands each chunk to a handler, which reads the payload, often by calling
 * readChunks() again, or returns false to have it skipped. Materials are kept by name and copied
 * into the meshes that ask for them, so a material has to come before its mesh. Failures are kept
 * in the stream's status: require() sets it, the chunk loops stop on it, and parse() reports it at
 * the end.
 */
#include "elements/players/MeshParser.h"

#include <QIODevice>

#include <cmath>

// Any 16-bit number read from the file may be cast to this type; one not listed here matches no
// handler, and its chunk is skipped.
enum class MeshParser::Chunk : quint16 {
    Version = 0x0002,
    FloatColor = 0x0010,
    ByteColor = 0x0011,
    IntPercentage = 0x0030,
    FloatPercentage = 0x0031,
    MasterScale = 0x0100,
    EditorData = 0x3D3D,
    MeshVersion = 0x3D3E,
    NamedObject = 0x4000,
    Mesh = 0x4100,
    Vertices = 0x4110,
    Faces = 0x4120,
    FaceMaterials = 0x4130,
    Main = 0x4D4D,
    MaterialName = 0xA000,
    Ambient = 0xA010,
    Diffuse = 0xA020,
    Specular = 0xA030,
    Shininess = 0xA040,
    Transparency = 0xA050,
    Material = 0xAFFF,
    Keyframer = 0xB000,
    FrameSegment = 0xB008,
    KeyframerHeader = 0xB00A,
};

namespace {
// A two-byte id and a four-byte length; the length counts these six bytes too.
constexpr qint64 kHeaderSize = 6;
constexpr int kMaxNameLength = 255;
constexpr int kMaxMaterials = 256;
// Further out, the box around the model would overflow, and the model would be scaled to nothing.
constexpr float kMaxCoordinate = 1e9;
// What each entry of a list takes in the file.
constexpr qint64 kVertexSize = 3 * sizeof(float);
constexpr qint64 kFaceSize = 4 * sizeof(quint16);
constexpr qint64 kFaceNumberSize = sizeof(quint16);
} // namespace

MeshParser::MeshParser(QIODevice& file, CTriList& meshes)
    : m_file(file), m_size(file.size()), m_in(&file), m_meshes(meshes)
{
    m_in.setByteOrder(QDataStream::LittleEndian);
    m_in.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

bool MeshParser::parse()
{
    // Looking at the first header moves the file on by six bytes, so it goes back to the start for
    // readChunks() to meet that header again.
    if (!require(readValueHeader() == Chunk::Main && m_file.seek(0)))
        return false;
    readChunks(m_size, [this](Chunk id, qint64 end) {
        if (id == Chunk::Main)
            readMain(end);
        return id == Chunk::Main;
    });
    return ok();
}

bool MeshParser::require(bool condition)
{
    // The stream keeps its first error until it is reset, so a later condition that holds still
    // returns false.
    if (!condition)
        m_in.setStatus(QDataStream::ReadCorruptData);
    return ok();
}

void MeshParser::readChunks(qint64 end, const Handler& handle)
{
    // Reading goes on right after a handled payload, so what is nested there is met as a sibling.
    while (ok() && m_file.pos() < end && m_size - m_file.pos() >= kHeaderSize) {
        const qint64 start = m_file.pos();
        const auto id = Chunk(read<quint16>());
        const auto length = read<quint32>();
        // A chunk at 100 with length 50 ends at 150, or at 120 if the file has just 120 bytes.
        const qint64 chunkEnd = std::min(start + length, m_size);
        // A length below six is refused before the seek: with zero, chunkEnd would be start, and
        // the loop would read the same header forever.
        if (require(length >= kHeaderSize) && !handle(id, chunkEnd))
            require(m_file.seek(chunkEnd));
    }
}

void MeshParser::readMain(qint64 end)
{
    m_materials.clear();
    readChunks(end, [this](Chunk id, qint64 chunkEnd) {
        if (id == Chunk::Version)
            read<quint32>();
        else if (id == Chunk::EditorData)
            readEditorData(chunkEnd);
        else if (id == Chunk::Keyframer)
            readKeyframer(chunkEnd);
        else
            return false;
        return true;
    });
}

void MeshParser::readEditorData(qint64 end)
{
    readChunks(end, [this](Chunk id, qint64 chunkEnd) {
        if (id == Chunk::MasterScale || id == Chunk::MeshVersion)
            read<quint32>();
        else if (id == Chunk::NamedObject)
            readNamedObject(chunkEnd);
        else if (id == Chunk::Material)
            readMaterial(chunkEnd);
        else
            return false;
        return true;
    });
}

void MeshParser::readKeyframer(qint64 end)
{
    // Nothing in it is shown; it is only checked for being whole.
    readChunks(end, [this](Chunk id, qint64) {
        if (id == Chunk::FrameSegment) {
            read<quint64>();
        } else if (id == Chunk::KeyframerHeader) {
            read<quint16>();
            readName();
            read<quint32>();
        }
        return id == Chunk::FrameSegment || id == Chunk::KeyframerHeader;
    });
}

void MeshParser::readNamedObject(qint64 end)
{
    readName();
    readChunks(end, [this](Chunk id, qint64 chunkEnd) {
        if (id == Chunk::Mesh)
            readMesh(chunkEnd);
        return id == Chunk::Mesh;
    });
}

void MeshParser::readMesh(qint64 end)
{
    CTriObject mesh;
    readChunks(end, [&](Chunk id, qint64 chunkEnd) {
        if (id == Chunk::Vertices)
            readVertices(mesh, chunkEnd);
        else if (id == Chunk::Faces)
            readFaces(mesh, chunkEnd);
        else if (id == Chunk::FaceMaterials)
            readFaceMaterials(mesh, chunkEnd);
        else
            return false;
        return true;
    });
    // A mesh that failed halfway is dropped; those finished earlier stay in the list even when
    // parse() returns false.
    if (ok())
        m_meshes.push_back(std::move(mesh));
}

int MeshParser::readCount(qint64 end, qint64 entrySize)
{
    const auto count = read<quint16>();
    // Checked before the caller makes room: ten vertices need 120 bytes, so with 119 left the
    // result is 0 and the file counts as damaged.
    return require(count * entrySize <= end - m_file.pos()) ? count : 0;
}

void MeshParser::readVertices(CTriObject& mesh, qint64 end)
{
    mesh.vertices.resize(readCount(end, kVertexSize));
    require(!mesh.vertices.empty());
    for (QVector3D& vertex : mesh.vertices) {
        vertex = readVector();
        for (int axis = 0; axis < 3; ++axis)
            require(std::abs(vertex[axis]) <= kMaxCoordinate);
    }
}

void MeshParser::readFaces(CTriObject& mesh, qint64 end)
{
    mesh.faces.assign(readCount(end, kFaceSize), {});
    require(!mesh.faces.empty());
    for (CTriObject::Face& face : mesh.faces) {
        for (quint16& corner : face.corners)
            m_in >> corner;
        read<quint16>(); // which edges an editor shows
    }
}

void MeshParser::readFaceMaterials(CTriObject& mesh, qint64 end)
{
    // With an unknown name the index stays 0, and the listed faces get that.
    size_t index = 0;
    if (const auto material = m_materials.constFind(readName()); material != m_materials.cend()) {
        index = mesh.materials.size();
        mesh.materials.push_back(*material);
    }
    for (int left = readCount(end, kFaceNumberSize); left > 0 && ok(); --left) {
        // The faces must have been read by now. With 12 of them, number 12 is passed over without
        // failing the file.
        if (const auto face = read<quint16>(); face < mesh.faces.size()) {
            mesh.faces[face].material = index;
            ++mesh.assignedCount;
        }
    }
}

void MeshParser::readMaterial(qint64 end)
{
    QByteArray name;
    CTriObject::Material material;
    readChunks(end, [&](Chunk id, qint64) {
        if (id == Chunk::MaterialName)
            name = readName();
        else if (id == Chunk::Diffuse)
            material.diffuse = readColor();
        else if (id == Chunk::Ambient || id == Chunk::Specular)
            readColor();
        else if (id == Chunk::Transparency)
            material.transparency = readPercentage() / 100;
        else if (id == Chunk::Shininess)
            readPercentage();
        else
            return false;
        return true;
    });
    // The first material of a name wins, and those past the limit are dropped without an error.
    if (m_materials.size() < kMaxMaterials && !m_materials.contains(name))
        m_materials.insert(name, material);
}

MeshParser::Chunk MeshParser::readValueHeader()
{
    const auto id = Chunk(read<quint16>());
    // The length isn't needed, since the callers know from the id how much to read.
    read<quint32>();
    return id;
}

QVector3D MeshParser::readColor()
{
    const Chunk id = readValueHeader();
    if (id == Chunk::FloatColor)
        return readVector();
    require(id == Chunk::ByteColor);
    // Braces make the three reads run from left to right, which plain parentheses would not
    // ensure. A byte of 255 becomes 1.
    return QVector3D{float(read<quint8>()), float(read<quint8>()), float(read<quint8>())} / 255;
}

float MeshParser::readPercentage()
{
    const Chunk id = readValueHeader();
    if (id == Chunk::FloatPercentage)
        return read<float>();
    require(id == Chunk::IntPercentage);
    return float(read<qint16>()) / 100;
}

QVector3D MeshParser::readVector()
{
    QVector3D vector;
    for (int axis = 0; axis < 3; ++axis) {
        vector[axis] = read<float>();
        require(std::isfinite(vector[axis]));
    }
    return vector;
}

QByteArray MeshParser::readName()
{
    QByteArray name;
    while (const auto character = char(read<qint8>())) { // zero at the end of the file, too
        // A longer name is cut but still read to its zero, so that the next read starts in the
        // right place.
        if (name.size() < kMaxNameLength)
            name += character;
    }
    return name;
}
