/*
 * Reads the meshes, gives their faces normals and then shifts the vertices to the origin, which
 * leaves the normals valid. A file that can't be opened gives no meshes and returns false.
 */
#include "elements/players/C3dsReader.h"

#include "elements/players/MeshParser.h"

#include <QFile>

#include <algorithm>

bool C3dsReader::load(const QString& path)
{
    m_meshes.clear();
    QFile file(path);
    const bool whole = file.open(QIODevice::ReadOnly) && MeshParser(file, m_meshes).parse();
    for (CTriObject& mesh : m_meshes)
        mesh.computeNormals();
    centre();
    return whole;
}

void C3dsReader::centre()
{
    m_extent = 0;
    for (int axis = 0; axis < 3; ++axis) {
        float low = std::numeric_limits<float>::max();
        float high = -low;
        for (const CTriObject& mesh : m_meshes) {
            for (const QVector3D& vertex : mesh.vertices) {
                low = std::min(low, vertex[axis]);
                high = std::max(high, vertex[axis]);
            }
        }
        // With no vertices high - low is negative, and the extent stays 0.
        m_extent = std::max(m_extent, high - low);
        // Bounds of 2 and 6 shift the axis by 4, to -2 and 2.
        for (CTriObject& mesh : m_meshes) {
            for (QVector3D& vertex : mesh.vertices)
                vertex[axis] -= low / 2 + high / 2;
        }
    }
}

void C3dsReader::draw(QOpenGLFunctions_1_1& gl) const
{
    for (const CTriObject& mesh : m_meshes)
        mesh.draw(gl);
}
